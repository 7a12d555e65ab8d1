#include "VenusRelief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MapGeometry.h"
#include "Noise.h"

namespace bake {
namespace {

// A raised region: centre in degrees (east longitude), angular radius in
// degrees and height. The northern highland with its great massif is the
// highest; the rest are the broad equatorial and southern uplands.
struct Upland {
  double latitude, longitude, radius, height;
};

constexpr Upland kUplands[] = {
    {65, 3, 7, 1.00},    {69, -20, 12, 0.55},  {70, 25, 12, 0.50},   {-5, 80, 14, 0.40},
    {-8, 110, 14, 0.42}, {-12, 140, 12, 0.38}, {25, -77, 11, 0.40},  {-25, 2, 9, 0.30},
    {9, -160, 12, 0.35}, {-62, 20, 14, 0.28},  {30, -150, 10, 0.25}, {-30, -100, 10, 0.22},
};

double uplands(const SpherePoint& p) {
  double sum = 0;
  for (const Upland& u : kUplands) {
    const double lat = u.latitude * std::numbers::pi / 180;
    const double lon = std::numbers::pi + u.longitude * std::numbers::pi / 180;
    const double cosAngle = p.x * std::cos(lat) * std::cos(lon) +
                            p.y * std::cos(lat) * std::sin(lon) + p.z * std::sin(lat);
    // Squared chord between the points, close to the squared angle near the centre.
    const double chord2 = 2 * (1 - cosAngle);
    const double radius = u.radius * std::numbers::pi / 180;
    sum += u.height * std::exp(-0.5 * chord2 / (radius * radius));
  }
  return sum;
}

}  // namespace

std::vector<float> venusHeight(int width, int height) {
  const Noise terrain(31);
  std::vector<float> field(size_t(width) * size_t(height));
  forRowsInParallel(height, [&](int y) {
    for (int x = 0; x < width; ++x) {
      const SpherePoint p = spherePoint(x, y, width, height);
      const double n = terrain.fractal(p.x * 2.5, p.y * 2.5, p.z * 2.5, 6, 0.55);
      field[size_t(y) * size_t(width) + size_t(x)] = float(0.3 + 0.6 * n + 0.8 * uplands(p));
    }
  });
  const auto [low, high] = std::minmax_element(field.begin(), field.end());
  const float lo = *low, span = *high - *low;
  for (float& h : field) h = (h - lo) / span;
  return field;
}

double radarBrightness(const std::vector<float>& height, int width, int rows, int x, int y) {
  auto at = [&](int cx, int cy) {
    cx = (cx + width) % width;
    cy = std::clamp(cy, 0, rows - 1);
    return double(height[size_t(cy) * size_t(width) + size_t(cx)]);
  };
  const double h = at(x, y);
  const double slope = (at(x - 1, y) - at(x + 1, y)) * width / 64;
  const double roughness =
      std::abs(at(x + 1, y) + at(x - 1, y) + at(x, y + 1) + at(x, y - 1) - 4 * h);
  return std::clamp(0.1 + 0.75 * h + 0.3 * slope + 10 * roughness, 0.0, 1.0);
}

}  // namespace bake
