#include "VenusRelief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MapGeometry.h"
#include "Noise.h"

namespace bake {
namespace {

// A raised region: centre in degrees (east longitude), angular radius in
// degrees and height. Long uplands are chains of such regions.
struct Upland {
  double latitude, longitude, radius, height;
};

// The large features of the radar maps: Ishtar Terra in the far north with
// Maxwell Montes its summit and Lakshmi Planum west of it; Aphrodite Terra,
// the upland belt along the equator from Ovda Regio in the west through
// Thetis Regio to Atla Regio; Beta, Phoebe and Themis Regiones on one
// meridian; Alpha Regio and Lada Terra in the south. Between them lie the
// lowland plains.
constexpr Upland kUplands[] = {
    {65, 3, 6, 1.00},     {68, -25, 10, 0.55}, {70, 15, 10, 0.50}, {72, 45, 9, 0.35},
    {-3, 70, 9, 0.45},    {-4, 85, 10, 0.55},  {-6, 100, 9, 0.50}, {-10, 115, 9, 0.45},
    {-11, 130, 10, 0.52}, {-12, 145, 9, 0.45}, {-8, 160, 8, 0.38}, {-2, 175, 8, 0.35},
    {6, 190, 8, 0.45},    {9, 200, 7, 0.50},   {25, -77, 9, 0.50}, {32, -78, 7, 0.35},
    {-5, -77, 8, 0.38},   {-37, -76, 7, 0.35}, {-25, 2, 7, 0.38},  {-62, 20, 12, 0.52},
    {-55, 40, 9, 0.36},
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

// Ridged texture of the uplands' rough terrain (tesserae), 0..1: four
// octaves from 6, the finest cells about 7 texels across at the equator.
double ridges(const Noise& noise, const SpherePoint& p) {
  double sum = 0, amplitude = 1, total = 0, f = 6;
  for (int octave = 0; octave < 4; ++octave, f *= 2, amplitude *= 0.55) {
    const double r = 1 - std::abs(noise.at(p.x * f, p.y * f, p.z * f));
    sum += amplitude * r * r;
    total += amplitude;
  }
  return sum / total;
}

std::vector<float> venusHeight(int width, int height) {
  const Noise terrain(31), tesserae(32);
  std::vector<float> field(size_t(width) * size_t(height));
  forRowsInParallel(height, [&](int y) {
    for (int x = 0; x < width; ++x) {
      const SpherePoint p = spherePoint(x, y, width, height);
      // Four octaves from 2.5: the finest cells span about 16 texels, so the
      // relief's texture stays broad and the named uplands dominate it.
      const double n = terrain.fractal(p.x * 2.5, p.y * 2.5, p.z * 2.5, 4, 0.5);
      const double up = uplands(p);
      field[size_t(y) * size_t(width) + size_t(x)] =
          float(0.3 + 0.25 * n + 0.8 * up + 0.35 * std::min(up, 0.6) * ridges(tesserae, p));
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
  // Slopes and roughness over 3 texels, not 1, so that they shade the relief
  // without adding a texel-sized grain.
  const double h = at(x, y);
  const double slope = (at(x - 3, y) - at(x + 3, y)) * width / 192;
  const double roughness =
      std::abs(at(x + 3, y) + at(x - 3, y) + at(x, y + 3) + at(x, y - 3) - 4 * h);
  return std::clamp(0.1 + 0.75 * h + 0.3 * slope + 3 * roughness, 0.0, 1.0);
}

}  // namespace bake
