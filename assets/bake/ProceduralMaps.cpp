#include "ProceduralMaps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "MapGeometry.h"
#include "Noise.h"
#include "VenusRelief.h"

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

struct Colour {
  double r, g, b;
};

Colour mix(const Colour& a, const Colour& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + t * (b.r - a.r), a.g + t * (b.g - a.g), a.b + t * (b.b - a.b)};
}

QRgb toRgb(const Colour& c) {
  auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
  return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// A colour ramp through evenly spaced stops, t in 0..1.
Colour ramp(std::initializer_list<Colour> stops, double t) {
  const std::vector<Colour> s(stops);
  const double pos = std::clamp(t, 0.0, 1.0) * double(s.size() - 1);
  const size_t i = std::min(size_t(pos), s.size() - 2);
  return mix(s[i], s[i + 1], pos - double(i));
}

}  // namespace

// Noise of base frequency f on the unit sphere has about 2 pi f cells around
// the equator; its finest octave is kept at 6 texels per cell or more, as
// finer detail only shimmers on the spinning globe (no mipmaps).
QImage makeSunMap() {
  const Noise granules(11), patches(12);
  return paintMap(kWidth, kHeight, [&](const SpherePoint& p) {
    const double g = granules.fractal(p.x * 24, p.y * 24, p.z * 24, 2, 0.6);
    const double f = patches.fractal(p.x * 3, p.y * 3, p.z * 3, 5, 0.55);
    const Colour base = ramp({{205, 85, 10}, {240, 140, 25}, {255, 195, 60}}, 0.5 + 1.6 * g);
    return toRgb(mix(base, {255, 238, 170}, (f - 0.12) * 4.0));
  });
}

QImage makeVenusMap() {
  const std::vector<float> height = venusHeight(kWidth, kHeight);
  const Noise grain(21);
  return paintMap(kWidth, kHeight, [&](const SpherePoint& p) {
    const double echo = radarBrightness(height, kWidth, kHeight, p.column, p.row) +
                        0.04 * grain.fractal(p.x * 16, p.y * 16, p.z * 16, 2);
    return toRgb(
        ramp({{45, 20, 8}, {120, 55, 15}, {195, 105, 30}, {240, 170, 60}, {255, 225, 130}}, echo));
  });
}

// Uranus's brightness down the map: pale at the top, brightest a quarter
// down, darker toward the bottom. Both sides meet the peak level and flat,
// with the same curvature, so no crease line shows where they join.
Colour uranusColour(double t) {
  const Colour top{172, 222, 228}, peak{192, 236, 240}, bottom{92, 132, 138};
  if (t < 0.25) {
    const double s = 1 - t / 0.25;
    return mix(peak, top, s * s);
  }
  // 1.8 u^2 - 0.8 u^3 rises from 0 to 1 with no slope at u = 0; its
  // curvature there, scaled by the larger fall, matches the upper side's.
  const double u = (t - 0.25) / 0.75;
  return mix(peak, bottom, 1.8 * u * u - 0.8 * u * u * u);
}

QImage makeUranusMap() {
  QImage map(kWidth, kHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y) {
    const Colour c = uranusColour((y + 0.5) / kHeight);
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    std::fill(line, line + kWidth, toRgb(c));
  }
  return map;
}

}  // namespace bake
