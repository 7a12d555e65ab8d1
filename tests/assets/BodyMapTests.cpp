#include <QTest>
#include <algorithm>
#include <cmath>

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

// Mean absolute difference per channel between two columns.
double columnDifference(const QImage& map, int a, int b) {
  double sum = 0;
  for (int y = 0; y < map.height(); ++y) {
    const QRgb p = map.pixel(a, y), q = map.pixel(b, y);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / (3.0 * map.height());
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

void TestAssets::mapSidesMeet_data() { addMapRows(); }

// Columns 0 and 2047 are neighbours on the sphere: across that edge the map
// changes no more than between two neighbouring columns in its middle.
void TestAssets::mapSidesMeet() {
  QFETCH(int, bodyIndex);
  const QImage& map = picture(mapPath(bodyIndex));
  QCOMPARE(map.size(), QSize(kW, kH));
  const double seam = columnDifference(map, 0, kW - 1);
  const double inside = columnDifference(map, kW / 2 - 1, kW / 2);
  QVERIFY2(seam <= 1.5 * inside + 1,
           qPrintable(QString("seam %1, inside %2").arg(seam).arg(inside)));
}

void TestAssets::mapPolesAreUniform_data() { addMapRows(); }

// The top and bottom rows each show a single point, a pole.
void TestAssets::mapPolesAreUniform() {
  QFETCH(int, bodyIndex);
  const QImage& map = picture(mapPath(bodyIndex));
  QVERIFY(!map.isNull());
  QVERIFY2(rowSpread(map, 0) <= 3, qPrintable(QString::number(rowSpread(map, 0))));
  QVERIFY2(rowSpread(map, kH - 1) <= 3, qPrintable(QString::number(rowSpread(map, kH - 1))));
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
