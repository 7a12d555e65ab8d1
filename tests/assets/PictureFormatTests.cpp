/*
 * Checks the built-in PNG files at two levels: the raw chunks as stored, for header fields, colour
 * chunks and checksums, and the decoded pixels, for size and full opacity. Each _data function
 * fills the table of rows that the test of the same name then runs through one by one.
 */
#include <QFile>
#include <QTest>
#include <QtEndian>

#include "Pictures.h"
#include "PngChunks.h"
#include "TestAssets.h"

namespace {

struct Header {
  quint32 width = 0, height = 0;
  // No header byte can read as -1, so a default Header fails the comparisons in format().
  int bitDepth = -1, colourType = -1, interlace = -1;
};

Header readHeader(const QByteArray& ihdr) {
  if (ihdr.size() != 13) return {};
  // Width and height are big-endian at bytes 0 and 4; bytes 10 and 11, the compression and filter
  // methods, are skipped. The quint8 casts keep bytes above 127 from turning negative where char
  // is signed.
  return {qFromBigEndian<quint32>(ihdr.constData()), qFromBigEndian<quint32>(ihdr.constData() + 4),
          quint8(ihdr[8]), quint8(ihdr[9]), quint8(ihdr[12])};
}

qsizetype indexOf(const QList<PngChunk>& chunks, const QByteArray& type) {
  for (qsizetype i = 0; i < chunks.size(); ++i)
    if (chunks[i].type == type) return i;
  return -1;
}

void addPictureRows() {
  QTest::newRow("background") << ":/heliora/background.png" << 3840 << 2160;
  QTest::newRow("ring-saturn") << ":/heliora/ring-saturn.png" << 4096 << 4096;
  QTest::newRow("ring-uranus") << ":/heliora/ring-uranus.png" << 4096 << 4096;
  for (int i = 0; i < 14; ++i)
    QTest::addRow("item-%d", i) << QString(":/heliora/maps/item-%1.png").arg(i) << 2048 << 1024;
  QTest::newRow("about") << ":/heliora/about.png" << 435 << 280;
  for (const int size : {256, 48, 32, 16})
    QTest::addRow("icon-%d", size) << QString(":/heliora/icon-%1.png").arg(size) << size << size;
}

}  // namespace

void TestAssets::format_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  addPictureRows();
}

// Every picture: RGBA 8-bit, not interlaced, sRGB intent 0 and gAMA 1/2.2
// before the image data, every chunk's CRC right.
void TestAssets::format() {
  QFETCH(QString, path);
  QFETCH(int, width);
  QFETCH(int, height);
  QFile file(path);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
  const QList<PngChunk> chunks = readPngChunks(file.readAll());
  QVERIFY(!chunks.isEmpty());
  QCOMPARE(chunks.first().type, QByteArray("IHDR"));
  // readPngChunks() stops at a chunk that runs past the end, so a file cut short fails here.
  QCOMPARE(chunks.last().type, QByteArray("IEND"));
  for (const PngChunk& chunk : chunks) QVERIFY2(chunk.crcMatches, chunk.type.constData());
  const Header header = readHeader(chunks.first().data);
  QCOMPARE(header.width, quint32(width));
  QCOMPARE(header.height, quint32(height));
  QCOMPARE(header.bitDepth, 8);
  QCOMPARE(header.colourType, 6);
  QCOMPARE(header.interlace, 0);
  const qsizetype srgb = indexOf(chunks, "sRGB"), gama = indexOf(chunks, "gAMA");
  const qsizetype idat = indexOf(chunks, "IDAT");
  // IHDR holds index 0 and a missing chunk gives -1, so > 0 proves that both colour chunks exist;
  // IDAT must follow them, which also proves that it is there.
  QVERIFY(srgb > 0 && gama > 0 && idat > srgb && idat > gama);
  QCOMPARE(chunks[srgb].data, QByteArray(1, '\0'));
  // gAMA stores the value times 100000: 1 / 2.2 = 0.45455 becomes 45455.
  QCOMPARE(qFromBigEndian<quint32>(chunks[gama].data.constData()), 45455u);
  QCOMPARE(picture(path).size(), QSize(width, height));
}

void TestAssets::opaquePicturesHaveNoTransparency_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("background") << ":/heliora/background.png";
  for (int i = 0; i < 14; ++i)
    QTest::addRow("item-%d", i) << QString(":/heliora/maps/item-%1.png").arg(i);
}

void TestAssets::opaquePicturesHaveNoTransparency() {
  QFETCH(QString, path);
  const QImage& image = picture(path);
  QVERIFY(!image.isNull());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) QFAIL(qPrintable(QString("alpha < 255 at %1,%2").arg(x).arg(y)));
  }
}
