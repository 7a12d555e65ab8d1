#include <QImage>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

#include "TestRegistry.h"
#include "render/picture/PictureSampler.h"
#include "render/picture/RotationalSymmetry.h"

namespace {

// A premultiplied grey of that level and alpha.
QRgb Grey(int level, int alpha) {
  const int premultiplied = level * alpha / 255;
  return qRgba(premultiplied, premultiplied, premultiplied, alpha);
}

// A square picture of that size whose pixel at (x, y) (its centre's pixels) is texel.
QImage Picture(int size, const std::function<QRgb(double x, double y)>& texel) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.setPixel(x, y, texel(x + 0.5, y + 0.5));
  }
  return picture;
}

// Grey and alpha that wave with the distance from (cx, cy), clear within clear and beyond
// outer; with a spoke, one direction is lit otherwise.
QImage RingBands(int size, double cx, double cy, double clear, double outer, bool spoke = false) {
  return Picture(size, [=](double x, double y) {
    const double r = std::hypot(x - cx, y - cy);
    if (r < clear || r > outer) return qRgba(0, 0, 0, 0);
    if (spoke && std::abs(y - cy) < 3 && x > cx) return Grey(255, 255);
    return Grey(int(150 + 80 * std::sin(r / 5)), int(180 + 60 * std::cos(r / 7)));
  });
}

}  // namespace

// The processor's reading of pictures: bilinear samples as a texture gives them, and the
// point a ring's picture looks the same turned about.
class TPictureTests : public QObject {
  Q_OBJECT

 private slots:
  void samplesAsATexture_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("red");
    // The picture: red 0 in column 0, 100 in column 1, 200 in columns 2 and 3.
    QTest::newRow("a texel's centre") << 1.5f << 1.5f << 100.0f;
    QTest::newRow("half-way between two texels") << 1.0f << 0.5f << 50.0f;
    QTest::newRow("a quarter of the way") << 1.75f << 2.5f << 125.0f;
    QTest::newRow("clamped at the left edge") << 0.1f << 3.9f << 0.0f;
    QTest::newRow("clamped at the right edge") << 3.9f << 0.1f << 200.0f;
  }
  void samplesAsATexture() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, red);
    const int reds[4] = {0, 100, 200, 200};
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        picture.setPixel(column, row, qRgba(reds[column], 0, 0, 255));
      }
    }
    const TColor sample = SamplePicture(picture, x, y);
    QCOMPARE(sample[0], red);
    QCOMPARE(sample[3], 255.0f);
  }

  void findsWhereAPictureLooksTheSameTurned_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("clear");
    QTest::newRow("bands about the middle")
        << RingBands(128, 64, 64, 20, 62) << true << QPointF(64, 64) << 20.0;
    QTest::newRow("bands about a point off the middle")
        << RingBands(128, 61, 66.5, 25, 59) << true << QPointF(61, 66.5) << 25.0;
    QTest::newRow("no clear middle")
        << RingBands(128, 64, 64, 0, 62) << true << QPointF(64, 64) << 0.0;
    QTest::newRow("a spoke") << RingBands(128, 64, 64, 20, 62, true) << false << QPointF() << 0.0;
    QTest::newRow("not square") << RingBands(128, 64, 64, 20, 62).copy(0, 0, 128, 120) << false
                                << QPointF() << 0.0;
    QTest::newRow("not premultiplied")
        << RingBands(128, 64, 64, 20, 62).convertToFormat(QImage::Format_ARGB32) << false
        << QPointF() << 0.0;
    QTest::newRow("wholly clear") << Picture(64, [](double, double) { return qRgba(0, 0, 0, 0); })
                                  << false << QPointF() << 0.0;
  }
  // The centre to a tenth of a texel; the clear radius reaches inside the first texel that
  // is not clear by at most the two and a half texels a bilinear tap reaches further.
  void findsWhereAPictureLooksTheSameTurned() {
    QFETCH(QImage, picture);
    QFETCH(bool, symmetric);
    QFETCH(QPointF, centre);
    QFETCH(double, clear);
    const std::optional<TRotationalSymmetry> found = RotationalSymmetryOf(picture);
    QCOMPARE(found.has_value(), symmetric);
    if (!found) return;
    QVERIFY2(std::hypot(found->Centre.x() - centre.x(), found->Centre.y() - centre.y()) < 0.1,
             qPrintable(QString("centre %1, %2").arg(found->Centre.x()).arg(found->Centre.y())));
    QVERIFY2(found->ClearRadius <= clear && found->ClearRadius >= clear - 3.5,
             qPrintable(QString("clear radius %1").arg(found->ClearRadius)));
  }
};

HELIORA_TEST_CLASS(TPictureTests)
#include "PictureTests.moc"
