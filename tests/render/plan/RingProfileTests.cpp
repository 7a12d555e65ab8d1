#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "TestRegistry.h"
#include "render/resources/RingProfile.h"

namespace {

// A square picture whose premultiplied texels have that alpha, grey level*alpha/255, out to
// outer texels from the middle, clear beyond.
QImage Uniform(int size, int level, int alpha, double outer) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  const int grey = level * alpha / 255;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool inside = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) <= outer;
      picture.setPixel(x, y, inside ? qRgba(grey, grey, grey, alpha) : qRgba(0, 0, 0, 0));
    }
  }
  return picture;
}

// 128 x 128, the same turned about its middle, clear inside a quarter of its width and
// beyond its rim: bands that shade into each other over many texels, or hard bands three
// texels wide whose edges step from texel to texel.
QImage Bands(bool hard) {
  constexpr int kSize = 128;
  QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0);
      const double edges = std::clamp((r - kSize / 4.0) / 4, 0.0, 1.0) *
                           std::clamp((kSize / 2.0 - 2 - r) / 4, 0.0, 1.0);
      const double shade = hard ? (int(r / 3) % 2 == 0 ? 1.0 : 0.2) : 0.6 + 0.4 * std::sin(r / 5);
      const int alpha = int(255 * shade * (hard ? (edges > 0 ? 1 : 0) : edges));
      picture.setPixel(x, y, qRgba(alpha * 9 / 10, alpha * 7 / 10, alpha / 2, alpha));
    }
  }
  return picture;
}

}  // namespace

// What a symmetric ring picture shows along the distance from its centre, as both of the
// ring's faces give it, and the running sums of that.
class TRingProfileTests : public QObject {
  Q_OBJECT

 private slots:
  void profileOfBothFaces_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 200 << 255;
    QTest::newRow("half clear") << 200 << 128;
    QTest::newRow("nearly clear") << 90 << 10;
  }
  // Inside the painted disc every distance shows t (2 - a) and alpha 1 - (1 - a)^2 (both
  // faces blended); beyond it nothing; each sum the sum of the colours before it.
  void profileOfBothFaces() {
    QFETCH(int, level);
    QFETCH(int, alpha);
    const int size = 64;
    const QImage picture = Uniform(size, level, alpha, 20);
    const TRingProfileRows rows = RingProfileRows(picture, TRotationalSymmetry{QPointF(32, 32), 0});
    const int distances = size / 2 + 4;
    QCOMPARE(int(rows.Colors.size()), 4 * distances);
    QCOMPARE(int(rows.Sums.size()), 4 * (distances + 1));
    const float a = float(alpha) / 255;
    const float grey = float(level * alpha / 255) / 255;
    for (int i = 0; i < distances; ++i) {
      const float* colour = &rows.Colors[std::size_t(4 * i)];
      if (i < 18) {
        QVERIFY(std::abs(colour[0] - grey * (2 - a)) < 1e-4f);
        QVERIFY(std::abs(colour[3] - (1 - (1 - a) * (1 - a))) < 1e-4f);
      } else if (i > 21) {
        QCOMPARE(colour[3], 0.0f);
      }
      for (int c = 0; c < 4; ++c) {
        QVERIFY(std::abs(rows.Sums[std::size_t(4 * (i + 1) + c)] -
                         rows.Sums[std::size_t(4 * i + c)] - colour[c]) < 1e-5f);
      }
    }
    QCOMPARE(rows.Sums[3], 0.0f);
  }

  // Out to the rim seen from a centre off the middle: as far again as the centre lies off.
  void reachesTheRimFromACentreOffTheMiddle() {
    const QImage picture = Uniform(64, 255, 255, 30);
    const TRingProfileRows rows = RingProfileRows(picture, TRotationalSymmetry{QPointF(35, 36), 0});
    QCOMPARE(int(rows.Colors.size()), 4 * (32 + 5 + 4));
  }

  // A picture of smooth bands is given by its profile; one of hard bands a few texels wide
  // is not, nor a profile of another picture.
  void profileGivesSmoothBandsAlone() {
    const TRotationalSymmetry middle{QPointF(64, 64), 0};
    const QImage smooth = Bands(false), hard = Bands(true);
    const std::vector<float> smoothProfile = RingProfileRows(smooth, middle).Colors;
    QVERIFY(ProfileGivesPicture(smooth, middle, smoothProfile));
    QVERIFY(!ProfileGivesPicture(hard, middle, RingProfileRows(hard, middle).Colors));
    QVERIFY(!ProfileGivesPicture(hard, middle, smoothProfile));
    QVERIFY(!ProfileGivesPicture(smooth, middle, {}));
  }

  void noProfileOfAnotherFormat() {
    const QImage picture = Uniform(64, 255, 255, 30).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(RingProfileRows(picture, TRotationalSymmetry{QPointF(32, 32), 0}).Colors.empty());
  }
};

HELIORA_TEST_CLASS(TRingProfileTests)
#include "RingProfileTests.moc"
