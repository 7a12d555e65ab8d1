#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

// Body maps: 2048 x 1024 equirectangular, column x at longitude proportional
// to x, row 0 the north pole (south for Venus), row 1023 the other pole.
namespace {

constexpr int kW = 2048, kH = 1024;

QString mapPath(int bodyIndex) { return QString(":/heliora/maps/item-%1.png").arg(bodyIndex); }

void addMapRows() {
  QTest::addColumn<int>("bodyIndex");
  const char* names[] = {"earth", "mars",  "jupiter", "mercury", "neptune",   "saturn", "uranus",
                         "venus", "pluto", "moon",    "sun",     "enceladus", "io",     "europa"};
  for (int i = 0; i < 14; ++i) QTest::newRow(names[i]) << i;
}

// Largest difference of any channel of a row from that row's mean.
double rowSpread(const QImage& map, int y) {
  const MeanColour m = meanColour(map, QRect(0, y, map.width(), 1));
  double spread = 0;
  for (int x = 0; x < map.width(); ++x) {
    const QRgb p = map.pixel(x, y);
    spread = std::max(
        {spread, std::abs(qRed(p) - m.r), std::abs(qGreen(p) - m.g), std::abs(qBlue(p) - m.b)});
  }
  return spread;
}

}  // namespace

void TestAssets::mapEdgeStepsAreUsual_data() { addMapRows(); }

// Near the joined edge the map changes from column to column no more than
// it usually does: a dark or bright line along the edge (a flawed source
// column, which joining the outer columns alone would leave in place) shows
// as a step well above the usual one. The usual step is the median over the
// picture of the steps between neighbouring columns. (The bake joins the outer columns
// themselves, so the step across the edge alone, 2047 to 0, is only one of these.)
void TestAssets::mapEdgeStepsAreUsual() {
  QFETCH(int, bodyIndex);
  const QImage& map = picture(mapPath(bodyIndex));
  QCOMPARE(map.size(), QSize(kW, kH));
  std::vector<double> steps;
  for (int x = 0; x + 1 < kW; x += 7) steps.push_back(columnDifference(map, x, x + 1));
  const double usual = median(steps);
  for (int x = kW - 3; x <= kW + 1; ++x) {
    const double step = columnDifference(map, x % kW, (x + 1) % kW);
    QVERIFY2(step <= 1.5 * usual + 0.5,
             qPrintable(QString("column %1: step %2, usual %3").arg(x % kW).arg(step).arg(usual)));
  }
}

void TestAssets::mapPolesAreUniform_data() { addMapRows(); }

// The top and bottom rows each show a single point, a pole: each row is one colour (within
// 3 levels), and that colour belongs to the map around the pole: from the pole's row to the
// next the map changes no more than it usually does from one row to the next. The usual
// step is the median over the picture of the steps between neighbouring rows; twice it,
// plus 4 levels for the maps whose rows hardly change, is allowed. A pole evened to a
// colour of its own, or evened alone with the whole detail of the rows beside it left
// there, shows as a larger step: a dot at the pole, where the globe's triangles meet.
void TestAssets::mapPolesAreUniform() {
  QFETCH(int, bodyIndex);
  const QImage& map = picture(mapPath(bodyIndex));
  QCOMPARE(map.size(), QSize(kW, kH));
  std::vector<double> steps;
  for (int y = 0; y + 1 < kH; y += 7) steps.push_back(rowDifference(map, y, y + 1));
  const double usual = median(steps);
  for (const auto& [pole, next] : {std::pair{0, 1}, std::pair{kH - 1, kH - 2}}) {
    const double spread = rowSpread(map, pole);
    QVERIFY2(spread <= 3, qPrintable(QString("row %1: spread %2").arg(pole).arg(spread)));
    const double step = rowDifference(map, pole, next);
    QVERIFY2(step <= 2 * usual + 4,
             qPrintable(QString("row %1: step %2, usual %3").arg(pole).arg(step).arg(usual)));
  }
}

// Uranus looks the same as it spins: every row within 4 levels.
void TestAssets::uranusRowsAreUniform() {
  const QImage& map = picture(mapPath(6));
  QVERIFY(!map.isNull());
  for (int y = 0; y < kH; ++y)
    QVERIFY2(rowSpread(map, y) <= 4, qPrintable(QString("row %1").arg(y)));
  // Pale at the top, brightest about a quarter down, darker at the bottom.
  const double top = meanColour(map, QRect(0, 0, kW, 16)).grey();
  const double quarter = meanColour(map, QRect(0, kH / 4 - 8, kW, 16)).grey();
  const double bottom = meanColour(map, QRect(0, kH - 16, kW, 16)).grey();
  QVERIFY(quarter > top && top > bottom + 40);
}
