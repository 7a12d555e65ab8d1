#include <QTest>
#include <cmath>
#include <numbers>

#include "Pictures.h"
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

}  // namespace

void TestAssets::ringAlphaAtRadius_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<double>("fraction");
  QTest::addColumn<int>("low");
  QTest::addColumn<int>("high");
  const struct {
    const char* name;
    QString path;
    double fraction;
    int low, high;
  } rows[] = {
      {"saturn centre", kSaturn, 0.0, 0, 0},
      {"saturn clear of the globe", kSaturn, 0.5, 0, 0},
      {"saturn faint inner ring", kSaturn, 0.60, 5, 140},
      {"saturn main ring", kSaturn, 0.75, 150, 189},
      {"saturn dark gap", kSaturn, 0.845, 39, 75},
      {"saturn outer ring", kSaturn, 0.90, 94, 137},
      {"saturn nearly clear", kSaturn, 0.98, 0, 9},
      {"saturn hairline", kSaturn, 0.9955, 10, 18},
      {"saturn rim", kSaturn, 0.9995, 0, 0},
      {"uranus inside", kUranus, 0.80, 0, 0},
      {"uranus innermost ringlets", kUranus, 0.811, 30, 67},
      {"uranus broad band", kUranus, 0.86, 9, 45},
      {"uranus brightest ringlet", kUranus, 0.885, 60, 74},
      {"uranus clear gap from", kUranus, 0.9132, 0, 0},
      {"uranus clear gap", kUranus, 0.93, 0, 0},
      {"uranus clear gap to", kUranus, 0.9468, 0, 0},
      {"uranus outermost ring", kUranus, 0.975, 40, 60},
      {"uranus beyond", kUranus, 0.985, 0, 0},
  };
  for (const auto& row : rows)
    QTest::newRow(row.name) << row.path << row.fraction << row.low << row.high;
}

// Checked along eight directions, so both the radius and the centring show.
void TestAssets::ringAlphaAtRadius() {
  QFETCH(QString, path);
  QFETCH(double, fraction);
  QFETCH(int, low);
  QFETCH(int, high);
  for (int degrees = 0; degrees < 360; degrees += 45) {
    const int alpha = alphaAtFraction(path, fraction, degrees);
    QVERIFY2(alpha >= low && alpha <= high,
             qPrintable(QString("alpha %1 at %2 degrees").arg(alpha).arg(degrees)));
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

void TestAssets::ringIsBlackWhereClear_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("saturn") << kSaturn;
  QTest::newRow("uranus") << kUranus;
}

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
