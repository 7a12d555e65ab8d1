#include <QTest>
#include <cmath>
#include <numbers>

#include "Pictures.h"
#include "render/picture/RotationalSymmetry.h"
#include "render/resources/RingProfile.h"
#include "TestAssets.h"

// Ring radii are fractions of the half-width (2048 px) from the ring system's
// centre: the picture's centre for Saturn, 3.7 px right and 5.2 px below it
// for Uranus. Pixel (x, y) covers [x, x+1) x [y, y+1).
namespace {

constexpr double kHalf = 2048;
const QString kSaturn = ":/heliora/ring-saturn.png";
const QString kUranus = ":/heliora/ring-uranus.png";

QPointF systemCentre(const QString& path) {
  return path == kUranus ? QPointF(kHalf + 3.7, kHalf + 5.2) : QPointF(kHalf, kHalf);
}

// Alpha of the pixel holding the point at `fraction` along direction `degrees`.
int alphaAtFraction(const QString& path, double fraction, double degrees) {
  const QPointF c = systemCentre(path);
  const double a = degrees * std::numbers::pi / 180;
  const double r = fraction * kHalf;
  return alphaAt(picture(path), int(c.x() + r * std::cos(a)), int(c.y() + r * std::sin(a)));
}

// One row for each ring picture.
void addRingRows() {
  QTest::addColumn<QString>("path");
  QTest::newRow("saturn") << kSaturn;
  QTest::newRow("uranus") << kUranus;
}

// The ring's disk is drawn around the globe in its equatorial plane, 2.2 times the globe's
// radius (the main window's definition): the globe's outline lies at this fraction.
constexpr double kGlobeFraction = 1 / 2.2;

// The mean alpha and the mean premultiplied grey level (what shows over black space) of
// the band of radii [from, to] about the system's centre, sampled every half pixel of
// radius along 720 directions.
struct BandMeans {
  double alpha = 0, shade = 0;
};
BandMeans bandMeans(const QString& path, double from, double to) {
  const QImage& image = picture(path);
  const QPointF c = systemCentre(path);
  BandMeans sum;
  int count = 0;
  for (double r = from * kHalf; r <= to * kHalf; r += 0.5) {
    for (int step = 0; step < 720; ++step) {
      const double a = step * std::numbers::pi / 360;
      const QRgb p = image.pixel(int(c.x() + r * std::cos(a)), int(c.y() + r * std::sin(a)));
      sum.alpha += qAlpha(p);
      sum.shade += qAlpha(p) * qGray(p) / 255.0;
      ++count;
    }
  }
  return {sum.alpha / count, sum.shade / count};
}

}  // namespace

void TestAssets::ringClearAtRadius_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<double>("fraction");
  QTest::newRow("saturn centre") << kSaturn << 0.0;
  QTest::newRow("saturn between the globe and the rings") << kSaturn << 0.5;
  QTest::newRow("saturn rim") << kSaturn << 0.9995;
  QTest::newRow("uranus inside the rings") << kUranus << 0.80;
  QTest::newRow("uranus clear gap from") << kUranus << 0.9132;
  QTest::newRow("uranus clear gap") << kUranus << 0.93;
  QTest::newRow("uranus clear gap to") << kUranus << 0.9468;
  QTest::newRow("uranus beyond") << kUranus << 0.985;
}

// Where there is no ring the picture is clear; checked along eight directions, so both
// the radius and the centring show.
void TestAssets::ringClearAtRadius() {
  QFETCH(QString, path);
  QFETCH(double, fraction);
  for (int degrees = 0; degrees < 360; degrees += 45) {
    const int alpha = alphaAtFraction(path, fraction, degrees);
    QVERIFY2(alpha == 0, qPrintable(QString("alpha %1 at %2 degrees").arg(alpha).arg(degrees)));
  }
}

void TestAssets::ringIsGivenByItsProfile_data() { addRingRows(); }

// Each ring picture looks the same turned, and what it shows along the distance from its
// centre gives it closely enough that the view in motion is drawn from that alone.
void TestAssets::ringIsGivenByItsProfile() {
  QFETCH(QString, path);
  const QImage image = picture(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const std::optional<TRotationalSymmetry> symmetry = RotationalSymmetryOf(image);
  QVERIFY(symmetry);
  QVERIFY(ProfileGivesPicture(image, *symmetry, RingProfileRows(image, *symmetry).Colors));
}

void TestAssets::ringClearInsideTheGlobe_data() { addRingRows(); }

// Where the ring's disk passes through the globe, nothing of the ring may show: every
// pixel whose square reaches inside the globe's outline (about the picture's centre, the
// globe's place) is clear.
void TestAssets::ringClearInsideTheGlobe() {
  QFETCH(QString, path);
  const QImage& image = picture(path);
  const double r = kGlobeFraction * kHalf;
  int opaque = 0;
  QPoint first;
  for (int y = int(kHalf - r) - 1; y <= int(kHalf + r) + 1; ++y) {
    for (int x = int(kHalf - r) - 1; x <= int(kHalf + r) + 1; ++x) {
      // The pixel's nearest point to the centre.
      const double dx = std::max({kHalf - (x + 1), 0.0, x - kHalf});
      const double dy = std::max({kHalf - (y + 1), 0.0, y - kHalf});
      if (std::hypot(dx, dy) >= r || alphaAt(image, x, y) == 0) continue;
      if (opaque++ == 0) first = {x, y};
    }
  }
  QVERIFY2(opaque == 0, qPrintable(QString("%1 pixels not clear, the first at %2, %3")
                                       .arg(opaque)
                                       .arg(first.x())
                                       .arg(first.y())));
}

void TestAssets::ringGapsAreDarkerThanTheirRings_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QPointF>("gap");    // from, to: fractions of the half-width
  QTest::addColumn<QPointF>("inner");  // the ring inside the gap
  QTest::addColumn<QPointF>("outer");  // the ring outside it
  QTest::newRow("saturn Cassini division, between the B and A rings")
      << kSaturn << QPointF(0.836, 0.855) << QPointF(0.72, 0.83) << QPointF(0.86, 0.965);
  QTest::newRow("saturn, between the A and F rings")
      << kSaturn << QPointF(0.972, 0.991) << QPointF(0.86, 0.965) << QPointF(0.9935, 0.9975);
  QTest::newRow("uranus, between the delta and epsilon rings")
      << kUranus << QPointF(0.915, 0.945) << QPointF(0.908, 0.9095) << QPointF(0.952, 0.976);
}

// A gap shows as a gap: less opaque and darker over the sky than the rings on either side
// of it, by a margin that stays visible (at most two thirds of each).
void TestAssets::ringGapsAreDarkerThanTheirRings() {
  QFETCH(QString, path);
  QFETCH(QPointF, gap);
  QFETCH(QPointF, inner);
  QFETCH(QPointF, outer);
  const BandMeans inGap = bandMeans(path, gap.x(), gap.y());
  for (const QPointF ring : {inner, outer}) {
    const BandMeans beside = bandMeans(path, ring.x(), ring.y());
    const QString text = QString("gap alpha %1, shade %2; ring %3 to %4: alpha %5, shade %6")
                             .arg(inGap.alpha)
                             .arg(inGap.shade)
                             .arg(ring.x())
                             .arg(ring.y())
                             .arg(beside.alpha)
                             .arg(beside.shade);
    QVERIFY2(inGap.alpha <= beside.alpha * 2 / 3, qPrintable(text));
    QVERIFY2(inGap.shade <= beside.shade * 2 / 3, qPrintable(text));
  }
}

void TestAssets::ringMaximum_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<double>("nearFraction");
  QTest::addColumn<double>("tolerance");
  QTest::newRow("saturn main ring") << kSaturn << 189 << 0.71 << 0.005;
  QTest::newRow("uranus") << kUranus << 74 << 0.885 << 0.005;
}

// The highest alpha of the whole picture, and where it lies.
void TestAssets::ringMaximum() {
  QFETCH(QString, path);
  QFETCH(int, maximum);
  QFETCH(double, nearFraction);
  QFETCH(double, tolerance);
  const QImage& image = picture(path);
  const QPointF c = systemCentre(path);
  int highest = -1;
  double fractionOfHighest = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) <= highest) continue;
      highest = qAlpha(line[x]);
      fractionOfHighest = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) / kHalf;
    }
  }
  QCOMPARE(highest, maximum);
  QVERIFY2(std::abs(fractionOfHighest - nearFraction) <= tolerance,
           qPrintable(QString::number(fractionOfHighest)));
}

void TestAssets::ringIsBlackWhereClear_data() { addRingRows(); }

// The corners are clear, and colour at alpha 0 is black, so nothing bleeds
// in when the picture is filtered premultiplied.
void TestAssets::ringIsBlackWhereClear() {
  QFETCH(QString, path);
  const QImage& image = picture(path);
  QVERIFY(!image.isNull());
  for (const QPoint corner : {QPoint(0, 0), QPoint(4095, 0), QPoint(0, 4095), QPoint(4095, 4095)})
    QCOMPARE(alphaAt(image, corner.x(), corner.y()), 0);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) == 0 && line[x] != 0) QFAIL(qPrintable(QString("%1,%2").arg(x).arg(y)));
  }
}

void TestAssets::ringIsCircular_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<double>("fraction");
  for (const double f : {0.55, 0.62, 0.68, 0.75, 0.80, 0.845, 0.88, 0.95, 0.98, 0.995})
    QTest::addRow("saturn %.3f", f) << kSaturn << f;
  for (const double f : {0.811, 0.836, 0.86, 0.885, 0.901, 0.96, 0.975})
    QTest::addRow("uranus %.3f", f) << kUranus << f;
}

// All pixels whose centres lie within 0.05 px of one radius about the
// system's centre agree to within 2 levels of alpha: the ringlets are
// concentric and the system is centred where it should be (an offset of
// half a pixel would spread them by several levels on the steep ringlets).
void TestAssets::ringIsCircular() {
  QFETCH(QString, path);
  QFETCH(double, fraction);
  const QImage& image = picture(path);
  const QPointF c = systemCentre(path);
  const double r = fraction * kHalf;
  int low = 255, high = 0, count = 0;
  for (int y = int(c.y() - r) - 1; y <= int(c.y() + r) + 1; ++y) {
    const double dy = y + 0.5 - c.y();
    if (std::abs(dy) > r) continue;
    const double dx = std::sqrt(r * r - dy * dy);
    for (const double side : {-dx, dx}) {
      for (int x = int(c.x() + side) - 2; x <= int(c.x() + side) + 2; ++x) {
        const double d = std::hypot(x + 0.5 - c.x(), dy) - r;
        if (d < 0 || d >= 0.05) continue;
        low = std::min(low, alphaAt(image, x, y));
        high = std::max(high, alphaAt(image, x, y));
        ++count;
      }
    }
  }
  QVERIFY(count > 100);
  QVERIFY2(high - low <= 2, qPrintable(QString("alpha %1..%2").arg(low).arg(high)));
}

void TestAssets::uranusRingletsAreNeutralGrey() {
  const QImage& image = picture(kUranus);
  QVERIFY(!image.isNull());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
        QFAIL(qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
  }
}
