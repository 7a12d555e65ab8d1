#include "StarField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr int kStars = 14000;
constexpr double kCentreLongitude = 20;

// Uniform in [0, 1) from the engine's raw output, the same on every platform
// (the standard distributions are not).
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  double next() { return engine_() / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

struct Star {
  double x, y;     // pixel position
  double peak;     // peak level added, may exceed 255 for the brightest
  double sigma;    // Gaussian width in pixels
  double r, g, b;  // colour, 0..1
};

// Star colours from hot to cool and the share of stars of each: most stars
// that the eye picks out look white, fewer blue-white, yellowish or orange.
struct StarKind {
  double share, r, g, b;
};
constexpr StarKind kKinds[] = {{0.18, 0.72, 0.82, 1.0},
                               {0.50, 1.0, 1.0, 1.0},
                               {0.22, 1.0, 0.92, 0.78},
                               {0.10, 1.0, 0.78, 0.58}};

// u in [0, 1) picks a kind by the shares and, within it, a little of the
// next kind's colour.
void colourOf(double u, Star& s) {
  size_t i = 0;
  while (i + 1 < std::size(kKinds) && u >= kKinds[i].share) u -= kKinds[i++].share;
  const StarKind& a = kKinds[i];
  const StarKind& b = kKinds[std::min(i + 1, std::size(kKinds) - 1)];
  const double f = 0.3 * u / a.share;
  s.r = a.r + f * (b.r - a.r);
  s.g = a.g + f * (b.g - a.g);
  s.b = a.b + f * (b.b - a.b);
}

// Places a star: uniform over the sphere, kept with a probability that rises
// toward the galactic plane.
bool placeStar(Random& random, int width, int height, Star& s) {
  const double sinLatitude = 2 * random.next() - 1;
  const double latitude = std::asin(sinLatitude) * 180 / std::numbers::pi;
  if (random.next() > 0.3 + 0.7 * std::exp(-std::abs(latitude) / 12)) return false;
  const double longitude = 360 * random.next();
  const double offset = std::fmod(kCentreLongitude - longitude + 540, 360) - 180;
  s.x = (0.5 + offset / 360) * width;
  s.y = (0.5 - latitude / 180) * height;
  const double brightness = random.next();
  s.peak = 18 + 160 * std::pow(brightness, 6) + (brightness > 0.997 ? 500 : 0);
  s.sigma = 0.5 + 0.7 * std::pow(brightness, 8);
  colourOf(random.next(), s);
  return true;
}

void drawStar(QImage& sky, const Star& s) {
  const int reach = int(std::ceil(3 * s.sigma + 1));
  for (int y = int(s.y) - reach; y <= int(s.y) + reach; ++y) {
    if (y < 0 || y >= sky.height()) continue;
    auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
    for (int x = int(s.x) - reach; x <= int(s.x) + reach; ++x) {
      const double dx = x + 0.5 - s.x, dy = y + 0.5 - s.y;
      const double level = s.peak * std::exp(-(dx * dx + dy * dy) / (2 * s.sigma * s.sigma));
      QRgb& p = line[(x + sky.width()) % sky.width()];
      auto add = [&](int base, double part) { return std::min(255, base + int(level * part)); };
      p = qRgb(add(qRed(p), s.r), add(qGreen(p), s.g), add(qBlue(p), s.b));
    }
  }
}

}  // namespace

double skyLongitudeAtColumn(double x, int width) {
  return std::fmod(kCentreLongitude - (x / width - 0.5) * 360 + 720, 360);
}

void addStars(QImage& sky) {
  Random random(2024);
  int placed = 0;
  while (placed < kStars) {
    Star s;
    if (!placeStar(random, sky.width(), sky.height(), s)) continue;
    drawStar(sky, s);
    ++placed;
  }
}

}  // namespace bake
