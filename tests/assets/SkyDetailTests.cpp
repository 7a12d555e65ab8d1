#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

// The background picture looked at closely: the colours of its stars, the
// Large Magellanic Cloud and the sky around the celestial poles.
namespace {

const QString kBackground = ":/heliora/background.png";
constexpr int kSkyW = 3840, kSkyH = 2160;

double greyAt(const QImage& sky, int x, int y) {
  const QRgb p = sky.pixel(x, y);
  return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
}

// Blue over red of every star peak (a pixel at least grey 70 that no pixel
// within two of it outshines) in the rows [top, bottom).
std::vector<double> starBlueOverRed(const QImage& sky, int top, int bottom) {
  std::vector<double> ratios;
  for (int y = std::max(top, 2); y < std::min(bottom, kSkyH - 2); ++y)
    for (int x = 2; x < kSkyW - 2; ++x) {
      const double g = greyAt(sky, x, y);
      bool peak = g >= 70;
      for (int j = -2; peak && j <= 2; ++j)
        for (int i = -2; peak && i <= 2; ++i) peak = greyAt(sky, x + i, y + j) <= g;
      if (!peak) continue;
      const QRgb p = sky.pixel(x, y);
      ratios.push_back(qBlue(p) / std::max(1.0, double(qRed(p))));
    }
  return ratios;
}

// Bilinear grey level at a point (pixel centres at +0.5).
double greyBetween(const QImage& sky, double x, double y) {
  const int x0 = int(std::floor(x - 0.5)), y0 = int(std::floor(y - 0.5));
  const double fx = x - 0.5 - x0, fy = y - 0.5 - y0;
  return (1 - fx) * (1 - fy) * greyAt(sky, x0, y0) + fx * (1 - fy) * greyAt(sky, x0 + 1, y0) +
         (1 - fx) * fy * greyAt(sky, x0, y0 + 1) + fx * fy * greyAt(sky, x0 + 1, y0 + 1);
}

// Around a point, on circles of radius 15..90 px: the median change from one
// pixel to the next along the circle, over the same along the radius.
double tangentialOverRadial(const QImage& sky, QPointF centre) {
  std::vector<double> along, out;
  for (int r = 15; r < 90; r += 2) {
    const int n = int(2 * std::numbers::pi * r);
    for (int k = 0; k < n; ++k) {
      const double a = 2 * std::numbers::pi * k / n, b = a + 1.0 / r;
      const double v = greyBetween(sky, centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
      along.push_back(std::abs(
          v - greyBetween(sky, centre.x() + r * std::cos(b), centre.y() + r * std::sin(b))));
      out.push_back(std::abs(v - greyBetween(sky, centre.x() + (r + 1) * std::cos(a),
                                             centre.y() + (r + 1) * std::sin(a))));
    }
  }
  return median(along) / median(out);
}

}  // namespace

// Most stars look white, some blue-white, some yellow or orange: over the
// stars of the upper band the median blue/red is at least 0.8, and at least
// one in twenty is bluish (more blue than red).
void TestAssets::backgroundStarColours() {
  const QImage& sky = picture(kBackground);
  QVERIFY(!sky.isNull());
  const std::vector<double> ratios = starBlueOverRed(sky, 0, kSkyH / 4);
  QVERIFY2(ratios.size() > 100, qPrintable(QString::number(ratios.size())));
  const double bluish =
      double(std::count_if(ratios.begin(), ratios.end(), [](double q) { return q > 1; })) /
      double(ratios.size());
  QVERIFY2(median(ratios) >= 0.8, qPrintable(QString::number(median(ratios))));
  QVERIFY2(bluish >= 0.05, qPrintable(QString::number(bluish)));
}

// The Large Magellanic Cloud reads as a pale patch: of its pixels brighter
// than its rows' mean by 10, hardly any (at most 5 %) is magenta, with green
// more than 3 levels below both red and blue.
void TestAssets::backgroundMagellanicCloudIsPale() {
  const QImage& sky = picture(kBackground);
  QVERIFY(!sky.isNull());
  const QRect patch(int(0.776 * kSkyW) - 48, int(0.683 * kSkyH) - 48, 96, 96);
  const double rows = meanColour(sky, QRect(0, patch.top(), kSkyW, patch.height())).grey();
  int bright = 0, magenta = 0;
  for (int y = patch.top(); y <= patch.bottom(); ++y)
    for (int x = patch.left(); x <= patch.right(); ++x) {
      if (greyAt(sky, x, y) < rows + 10) continue;
      const QRgb p = sky.pixel(x, y);
      ++bright;
      magenta += qGreen(p) < std::min(qRed(p), qBlue(p)) - 3;
    }
  QVERIFY2(bright > 500, qPrintable(QString::number(bright)));
  QVERIFY2(magenta <= bright / 20, qPrintable(QString("%1 of %2").arg(magenta).arg(bright)));
}

void TestAssets::backgroundPolesHaveNoStreaks_data() {
  QTest::addColumn<QPointF>("pole");
  // The celestial poles at galactic longitude 122.93 and 302.93, latitude
  // +-27.13 (longitude 20 at the centre column, increasing leftward).
  QTest::newRow("north") << QPointF(822.5, 754.5);
  QTest::newRow("south") << QPointF(2742.5, 1405.5);
}

// Radial streaks around a pole change fast along circles about it and slowly
// outward; smooth sky changes alike both ways. Streaked, the ratio is about 1.7.
void TestAssets::backgroundPolesHaveNoStreaks() {
  QFETCH(QPointF, pole);
  const QImage& sky = picture(kBackground);
  QVERIFY(!sky.isNull());
  const double ratio = tangentialOverRadial(sky, pole);
  QVERIFY2(ratio <= 1.2, qPrintable(QString::number(ratio)));
}
