#include <libdeflate.h>
#include <QColorSpace>
#include <QDirIterator>
#include <QTest>
#include <QtEndian>
#include <cstdlib>
#include <functional>

#include "TestRegistry.h"
#include "ui/picture/Picture.h"
#include "ui/picture/PlainPng.h"

namespace {

using TChunks = QList<QPair<QByteArray, QByteArray>>;

QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
  QByteArray chunk(4, '\0');
  qToBigEndian<quint32>(quint32(data.size()), chunk.data());
  const QByteArray body = type + data;
  QByteArray crc(4, '\0');
  qToBigEndian<quint32>(libdeflate_crc32(0, body.constData(), std::size_t(body.size())),
                        crc.data());
  return chunk + body + crc;
}

QByteArray Header(int width, int height, int depth, int colourType, int interlace = 0) {
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(quint32(width), header.data());
  qToBigEndian<quint32>(quint32(height), header.data() + 4);
  header[8] = char(depth);
  header[9] = char(colourType);
  header[12] = char(interlace);
  return header;
}

// The byte that filter f predicts at i, from the row's raw bytes and the raw row above.
int Predicted(int f, const quint8* row, const quint8* above, int i, int bpp) {
  const int a = i >= bpp ? row[i - bpp] : 0, b = above ? above[i] : 0;
  const int c = i >= bpp && above ? above[i - bpp] : 0;
  if (f == 1) return a;
  if (f == 2) return b;
  if (f == 3) return (a + b) / 2;
  if (f != 4) return 0;
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The picture (RGBA8888 or RGB888) filtered row by row with filterOf(row), deflated.
QByteArray Compressed(const QImage& picture, const std::function<int(int)>& filterOf) {
  const int bpp = picture.depth() / 8, bytes = picture.width() * bpp;
  QByteArray filtered;
  for (int y = 0; y < picture.height(); ++y) {
    const int f = filterOf(y);
    const quint8* row = picture.constScanLine(y);
    const quint8* above = y > 0 ? picture.constScanLine(y - 1) : nullptr;
    filtered.append(char(f));
    for (int i = 0; i < bytes; ++i)
      filtered.append(char(row[i] - Predicted(f, row, above, i, bpp)));
  }
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor, filtered.size())), '\0');
  out.resize(qsizetype(libdeflate_zlib_compress(compressor, filtered.constData(),
                                                std::size_t(filtered.size()), out.data(),
                                                std::size_t(out.size()))));
  libdeflate_free_compressor(compressor);
  return out;
}

QByteArray Png(const QByteArray& header, const TChunks& before, const QByteArray& data) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  png += Chunk("IHDR", header);
  for (const auto& [type, body] : before) png += Chunk(type, body);
  // Split, as encoders do, so that the chunks are joined.
  const qsizetype half = data.size() / 2;
  png += Chunk("IDAT", data.left(half)) + Chunk("IDAT", data.mid(half)) + Chunk("IEND", {});
  return png;
}

// Noise with every alpha, so that premultiplying and each filter's arithmetic show.
QImage Noise(int width, int height, QImage::Format format) {
  QImage picture(width, height, format);
  quint32 state = 2024;
  for (int y = 0; y < height; ++y) {
    quint8* row = picture.scanLine(y);
    for (int i = 0; i < width * picture.depth() / 8; ++i) {
      state = state * 1664525u + 1013904223u;
      row[i] = quint8(state >> 24);
    }
  }
  return picture;
}

const TChunks kSrgb{{"sRGB", QByteArray(1, '\0')}, {"gAMA", QByteArray("\0\0\xb1\x8f", 4)}};

void CompareWithQt(const QByteArray& png, int threads) {
  QImage expected = QImage::fromData(png, "PNG");
  QVERIFY(!expected.isNull());
  expected.convertTo(QImage::Format_ARGB32_Premultiplied);
  const QImage decoded = DecodePlainPng(png, threads);
  QCOMPARE(decoded.format(), expected.format());
  QCOMPARE(decoded.colorSpace(), expected.colorSpace());
  QCOMPARE(decoded, expected);
}

}  // namespace

class PlainPngTests : public QObject {
  Q_OBJECT

 private slots:
  // Every filter, alone or mixed row by row, in RGBA and RGB, at widths down to one pixel,
  // on one thread and in stretches side by side: the pixels and colour space that Qt's
  // reader gives.
  void decodesAsQtsReader_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("filter");  // 5: each row's filter its row number modulo 5
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("threads");
    for (const bool alpha : {true, false}) {
      const char* form = alpha ? "RGBA" : "RGB";
      for (int filter = 0; filter <= 5; ++filter) {
        QTest::addRow("%s filter %d", form, filter) << 37 << filter << alpha << 1;
      }
      QTest::addRow("%s one pixel wide", form) << 1 << 5 << alpha << 1;
      QTest::addRow("%s mixed, 3 threads", form) << 37 << 5 << alpha << 3;
      QTest::addRow("%s mixed, more threads than rows", form) << 37 << 5 << alpha << 40;
      QTest::addRow("%s Paeth only, 3 threads", form) << 37 << 4 << alpha << 3;
      QTest::addRow("%s taller than wide, 3 threads", form) << 1 << 5 << alpha << 3;
    }
  }
  void decodesAsQtsReader() {
    QFETCH(int, width);
    QFETCH(int, filter);
    QFETCH(bool, alpha);
    QFETCH(int, threads);
    const QImage noise = Noise(width, 23, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const auto filterOf = [filter](int row) { return filter == 5 ? row % 5 : filter; };
    CompareWithQt(Png(Header(width, 23, 8, alpha ? 6 : 2), kSrgb, Compressed(noise, filterOf)),
                  threads);
  }

  // What is not the built-in pictures' form is left to Qt's reader, which reads it.
  void leavesOtherFormsToQt_data() {
    QTest::addColumn<QByteArray>("png");
    const QImage noise = Noise(8, 8, QImage::Format_RGBA8888);
    const QByteArray data = Compressed(noise, [](int) { return 4; });
    QTest::newRow("text chunk") << Png(Header(8, 8, 8, 6), {{"tEXt", QByteArray("Title\0x", 7)}},
                                       data);
    QTest::newRow("gamma alone") << Png(Header(8, 8, 8, 6), {kSrgb[1]}, data);
    QTest::newRow("16 bits") << Png(Header(4, 8, 16, 6), {}, data);
    QTest::newRow("grey and alpha") << Png(Header(16, 8, 8, 4), {}, data);
  }
  void leavesOtherFormsToQt() {
    QFETCH(QByteArray, png);
    QVERIFY(DecodePlainPng(png).isNull());
    QVERIFY(!QImage::fromData(png, "PNG").isNull());
  }

  // Damaged data gives no picture rather than a wrong one, and no read past its end.
  void refusesDamagedData_data() {
    QTest::addColumn<QByteArray>("png");
    const QImage noise = Noise(8, 8, QImage::Format_RGBA8888);
    const QByteArray data = Compressed(noise, [](int) { return 1; });
    const QByteArray good = Png(Header(8, 8, 8, 6), kSrgb, data);
    QTest::newRow("cut short") << good.left(good.size() - 30);
    QTest::newRow("rows missing") << Png(Header(8, 9, 8, 6), kSrgb, data);
    QTest::newRow("rows too many") << Png(Header(8, 7, 8, 6), kSrgb, data);
    QTest::newRow("unknown filter") << Png(
        Header(8, 8, 8, 6), kSrgb, Compressed(noise, [](int row) { return row == 3 ? 5 : 0; }));
    QTest::newRow("interlaced") << Png(Header(8, 8, 8, 6, 1), kSrgb, data);
    QTest::newRow("not deflate") << Png(Header(8, 8, 8, 6), kSrgb, QByteArray(40, 'x'));
    QByteArray overlong = good;
    qToBigEndian<quint32>(0x7fffffff, overlong.data() + 33);
    QTest::newRow("chunk longer than the file") << overlong;
    QTest::newRow("no signature") << good.mid(8);
  }
  void refusesDamagedData() {
    QFETCH(QByteArray, png);
    QVERIFY(DecodePlainPng(png).isNull());
  }

  // The program's own pictures, every one: the pixels Qt's reader gives, decoded the fast
  // way (none is left to Qt), on one thread and on several.
  void everyBuiltInPictureDecodesAsQtsReader() {
    int pictures = 0;
    for (QDirIterator it(":/heliora", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      QImage expected(path);
      expected.convertTo(QImage::Format_ARGB32_Premultiplied);
      for (const int threads : {1, 4}) {
        const QImage decoded = DecodePicture(path, threads);
        QVERIFY2(decoded == expected && decoded.colorSpace() == expected.colorSpace(),
                 qPrintable(path));
      }
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY2(!DecodePlainPng(file.readAll()).isNull(), qPrintable(path));
      ++pictures;
    }
    QVERIFY(pictures >= 17);
  }
};

HELIORA_TEST_CLASS(PlainPngTests)

#include "PlainPngTests.moc"
