#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

// Lines that a map's making could leave across its surface: the meeting of
// two pieces of a mosaic, a kink in a generated gradient. Each is measured
// against the picture's own usual change from one column or row to the next.
namespace {

constexpr int kW = 2048, kH = 1024;

QString mapPath(int bodyIndex) { return QString(":/heliora/maps/item-%1.png").arg(bodyIndex); }

// Grey step across column x (x + 1 .. x + 3 against x - 2 .. x) over rows
// [top, bottom): a seam is a step that runs straight down many rows, so it
// survives the averaging over rows that evens out the clouds' own texture.
double stepAcross(const QImage& map, int x, int top, int bottom) {
  double right = 0, left = 0;
  for (int k = 0; k < 3; ++k) {
    right += columnGrey(map, x + 1 + k, top, bottom);
    left += columnGrey(map, x - k, top, bottom);
  }
  return (right - left) / 3;
}

// Least-squares slope of the grey level of column 0 over rows [from, to).
double rowSlope(const QImage& map, int from, int to) {
  const double n = to - from, mid = (from + to - 1) / 2.0;
  double mean = 0, num = 0, den = 0;
  for (int y = from; y < to; ++y) mean += columnGrey(map, 0, y, y + 1) / n;
  for (int y = from; y < to; ++y) {
    num += (y - mid) * (columnGrey(map, 0, y, y + 1) - mean);
    den += (y - mid) * (y - mid);
  }
  return num / den;
}

}  // namespace

// Jupiter's map is a mosaic whose pieces meet in the northern bright zone at
// column 1152 (rows 288..416): the step there is no larger than twice the
// usual size of such steps across the columns around it.
void TestAssets::jupiterHasNoMosaicSeam() {
  const QImage& map = picture(mapPath(2));
  QVERIFY(!map.isNull());
  const int top = 288, bottom = 416;
  std::vector<double> steps;
  for (int x = 1050; x < 1250; ++x) steps.push_back(std::abs(stepAcross(map, x, top, bottom)));
  std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
  const double usual = steps[steps.size() / 2];
  for (const int x : {1151, 1152, 1153}) {
    const double seam = std::abs(stepAcross(map, x, top, bottom));
    QVERIFY2(seam <= 2 * usual,
             qPrintable(QString("column %1: step %2, usual %3").arg(x).arg(seam).arg(usual)));
  }
}

// The Uranus gradient bends smoothly through its brightest row, a quarter
// down: nowhere does the slope over 48 rows above a row differ from the slope
// over 48 rows below it by more than 0.06 levels per row (a kink, which the
// eye sees as a crease line, gives about 0.13; the curve's own bending 0.04).
void TestAssets::uranusHasNoCrease() {
  const QImage& map = picture(mapPath(6));
  QVERIFY(!map.isNull());
  constexpr int kSpan = 48;
  for (int y = kSpan; y + kSpan <= kH; y += 4) {
    const double bend = std::abs(rowSlope(map, y, y + kSpan) - rowSlope(map, y - kSpan, y));
    QVERIFY2(bend <= 0.06, qPrintable(QString("row %1: slope changes by %2").arg(y).arg(bend)));
  }
}
