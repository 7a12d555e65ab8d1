#include <QFile>
#include <QTest>
#include <QtEndian>

#include "Pictures.h"
#include "TestAssets.h"

// The Windows icon file: a directory of four images, each a 32-bit BGRA
// bitmap (rows bottom-up) with a 1-bit mask, none stored as PNG.
namespace {

quint16 u16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}

QByteArray iconFile() {
  QFile file(QStringLiteral(HELIORA_WINDOWS_ICON));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void TestAssets::windowsIconImages_data() {
  QTest::addColumn<int>("entry");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("storedBytes");
  QTest::newRow("256") << 0 << 256 << 270376;
  QTest::newRow("48") << 1 << 48 << 9640;
  QTest::newRow("32") << 2 << 32 << 4264;
  QTest::newRow("16") << 3 << 16 << 1128;
}

void TestAssets::windowsIconImages() {
  QFETCH(int, entry);
  QFETCH(int, size);
  QFETCH(int, storedBytes);
  const QByteArray ico = iconFile();
  QVERIFY(ico.size() > 6);
  QCOMPARE(u16(ico, 0), 0);  // reserved
  QCOMPARE(u16(ico, 2), 1);  // icon, not cursor
  QCOMPARE(u16(ico, 4), 4);
  const qsizetype dir = 6 + 16 * entry;
  QCOMPARE(int(quint8(ico[dir])), size % 256);
  QCOMPARE(int(quint8(ico[dir + 1])), size % 256);
  QCOMPARE(u16(ico, dir + 6), 32);
  QCOMPARE(u32(ico, dir + 8), quint32(storedBytes));
  const qsizetype at = u32(ico, dir + 12);
  QVERIFY(at + storedBytes <= ico.size());
  QCOMPARE(u32(ico, at), 40u);  // BITMAPINFOHEADER, not a PNG signature
  QCOMPARE(u32(ico, at + 4), quint32(size));
  QCOMPARE(u32(ico, at + 8), quint32(2 * size));  // colour rows and mask rows
  QCOMPARE(u16(ico, at + 14), 32);
  // Every pixel matches the PNG icon of the same size; the mask marks alpha 0.
  const QImage& png = picture(QString(":/heliora/icon-%1.png").arg(size));
  const qsizetype maskAt = at + 40 + 4 * size * size, maskStride = (size + 31) / 32 * 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const qsizetype row = size - 1 - y;
      QCOMPARE(u32(ico, at + 40 + 4 * (row * size + x)), quint32(png.pixel(x, y)));
      const bool masked = quint8(ico[maskAt + row * maskStride + x / 8]) & (0x80 >> (x % 8));
      QCOMPARE(masked, qAlpha(png.pixel(x, y)) == 0);
    }
  }
}
