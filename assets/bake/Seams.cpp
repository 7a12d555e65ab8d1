/*
 * Repairs column flaws by measuring differences between columns and then rewriting pixels in
 * place. One path replaces a faulty edge column by the mean of its neighbours; the other measures
 * a step at a seam for each row and fades it out on both sides. Column numbers wrap around the
 * map, so a seam may also lie at column 0. Rewritten pixels become opaque.
 */
#include "Seams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace bake {
namespace {

using Rgb = std::array<double, 3>;

Rgb channels(QRgb p) { return {double(qRed(p)), double(qGreen(p)), double(qBlue(p))}; }

// The remainder of a negative number is negative in C++, hence the second one: for width 2048, x =
// -1 gives 2047.
int wrap(int x, int width) { return (x % width + width) % width; }

// Mean absolute difference, over rows and channels, between two columns.
double columnStep(const QImage& map, int a, int b) {
  double sum = 0;
  for (int y = 0; y < map.height(); ++y) {
    const Rgb p = channels(map.pixel(a, y)), q = channels(map.pixel(b, y));
    for (int c = 0; c < 3; ++c) sum += std::abs(p[size_t(c)] - q[size_t(c)]);
  }
  return sum / (3.0 * map.height());
}

// Samples about 64 column pairs across the map; the median keeps a few real steps from raising the
// usual level. The map must be at least two columns wide, or there is no pair to pick.
double medianColumnStep(const QImage& map) {
  std::vector<double> steps;
  for (int x = 1; x < map.width(); x += std::max(1, map.width() / 64))
    steps.push_back(columnStep(map, x - 1, x));
  std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
  return steps[steps.size() / 2];
}

void replaceByNeighbours(QImage& map, int x) {
  const int w = map.width();
  for (int y = 0; y < map.height(); ++y) {
    const Rgb a = channels(map.pixel(wrap(x - 1, w), y)),
              b = channels(map.pixel(wrap(x + 1, w), y));
    map.setPixel(x, y,
                 qRgb(int(std::lround((a[0] + b[0]) / 2)), int(std::lround((a[1] + b[1]) / 2)),
                      int(std::lround((a[2] + b[2]) / 2))));
  }
}

// The step of each row across the seam, per channel, between the means of
// the two columns on either side, averaged over +-8 rows.
std::vector<Rgb> seamSteps(const QImage& map, int column) {
  const int w = map.width(), h = map.height();
  std::vector<Rgb> raw(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    auto at = [&](int x) { return channels(map.pixel(wrap(x, w), y)); };
    const Rgb l1 = at(column - 2), l0 = at(column - 1), r0 = at(column), r1 = at(column + 1);
    for (size_t c = 0; c < 3; ++c) raw[size_t(y)][c] = (r0[c] + r1[c] - l0[c] - l1[c]) / 2;
  }
  // A separate array, so that each average uses unsmoothed steps only. The window shrinks at the
  // top and bottom: row 0 averages 9 rows, not 17.
  std::vector<Rgb> smooth(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int k = std::max(0, y - 8); k <= std::min(h - 1, y + 8); ++k, ++n)
      for (size_t c = 0; c < 3; ++c) sum[c] += raw[size_t(k)][c];
    for (size_t c = 0; c < 3; ++c) smooth[size_t(y)][c] = sum[c] / n;
  }
  return smooth;
}

}  // namespace

// Taking the smaller step spares a column that matches either neighbour. With a usual step of 4
// the limit is 7: steps of 12 and 9 replace the column, 12 and 3 leave it.
void repairEdgeColumns(QImage& map) {
  const int w = map.width();
  const double usual = medianColumnStep(map);
  // A flawed edge column stands out against both its neighbours: the inner
  // one and the column across the edge.
  for (const auto& [edge, inner, across] : {std::tuple{0, 1, w - 1}, std::tuple{w - 1, w - 2, 0}})
    if (std::min(columnStep(map, edge, inner), columnStep(map, edge, across)) > 1.75 * usual)
      replaceByNeighbours(map, edge);
}

// The jump is right minus left and is measured before any pixel changes. For a jump of 12 and a
// span of 4, the left side gains 6, 4.5, 3 and 1.5 going outwards and the right side loses the
// same. Rows are accessed as QRgb, so the map needs a 32-bit format; a span above half the width
// would correct some pixels twice.
void closeSeam(QImage& map, int column, int span) {
  const int w = map.width();
  const std::vector<Rgb> jump = seamSteps(map, column);
  for (int y = 0; y < map.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int k = 0; k < span; ++k) {
      const double share = 0.5 * (1.0 - double(k) / span);
      for (const auto& [x, sign] : {std::pair{column - 1 - k, 1.0}, std::pair{column + k, -1.0}}) {
        QRgb& p = line[wrap(x, w)];
        const Rgb v = channels(p);
        auto level = [&](size_t c) {
          return std::clamp(int(std::lround(v[c] + sign * share * jump[size_t(y)][c])), 0, 255);
        };
        p = qRgb(level(0), level(1), level(2));
      }
    }
  }
}

}  // namespace bake
