/*
 * Draws rings through a one-dimensional table, since colour and alpha depend on the radius alone.
 * Band profiles are sampled along the radius, averaged over a pixel's width, and then interpolated
 * at each pixel's distance from the centre. Band limits are fractions of the half-width, while the
 * table and the ringlets count in pixels.
 */
#include "RadialProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Radial samples per pixel of the profile table.
constexpr int kSteps = 16;

// Colour is weighted by alpha before the averaging, so empty samples beside an edge lower the
// alpha without darkening the colour.
struct Sample {
  double a = 0, r = 0, g = 0, b = 0;  // premultiplied by a/255 after filtering
};

// Needs at least one point; beyond the ends the end value holds. When a segment is reached f is
// above p.x(), so the divisor is positive even if two points share a fraction.
double interpolate(const std::vector<QPointF>& points, double f) {
  if (f <= points.front().x()) return points.front().y();
  for (size_t i = 1; i < points.size(); ++i) {
    if (f <= points[i].x()) {
      const QPointF& p = points[i - 1];
      const QPointF& q = points[i];
      return p.y() + (q.y() - p.y()) * (f - p.x()) / (q.x() - p.x());
    }
  }
  return points.back().y();
}

// Fine ringlets: a fixed sum of sines of the radius in pixels, within [-1, 1].
// The shortest period is 6.7 px: the ring is drawn much reduced, sampled
// bilinearly without mipmaps, and anything finer would only shimmer.
double ringletWave(double radiusPx) {
  constexpr double kTau = 2 * std::numbers::pi;
  return 0.5 * std::sin(kTau * radiusPx / 6.7 + 1.0) +
         0.3 * std::sin(kTau * radiusPx / 11.3 + 2.0) +
         0.2 * std::sin(kTau * radiusPx / 23.9 + 3.0);
}

Sample evaluate(const std::vector<RingBand>& bands, double radiusPx, double halfWidth) {
  const double f = radiusPx / halfWidth;
  // The first band that contains f wins, and a band excludes its own outer limit, so touching
  // bands never both claim a radius.
  for (const RingBand& band : bands) {
    if (f < band.from || f >= band.to) continue;
    double a = interpolate(band.alpha, f) + band.ringlets * ringletWave(radiusPx);
    a = std::clamp(a, band.minAlpha, band.maxAlpha);
    const double t = (f - band.from) / (band.to - band.from);
    const double w = a / 255.0;
    return {a, w * (band.inner.r + t * (band.outer.r - band.inner.r)),
            w * (band.inner.g + t * (band.outer.g - band.inner.g)),
            w * (band.inner.b + t * (band.outer.b - band.inner.b))};
  }
  return {};
}

// The profile sampled at 1/kSteps pixel and averaged over a one-pixel window.
std::vector<Sample> profileTable(const std::vector<RingBand>& bands, double halfWidth,
                                 double maxRadius) {
  const int n = int(maxRadius * kSteps) + 2 * kSteps;
  std::vector<Sample> raw(size_t(n + kSteps));
  // The half-window shift centres the average: table[i] covers raw radii from (i - 7.5) / 16 to (i
  // + 7.5) / 16, so it stands for radius i / 16.
  for (size_t i = 0; i < raw.size(); ++i)
    raw[i] = evaluate(bands, (double(i) - kSteps / 2.0 + 0.5) / kSteps, halfWidth);
  std::vector<Sample> table(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Sample sum;
    for (int k = 0; k < kSteps; ++k) {
      const Sample& s = raw[size_t(i + k)];
      sum = {sum.a + s.a, sum.r + s.r, sum.g + s.g, sum.b + s.b};
    }
    table[size_t(i)] = {sum.a / kSteps, sum.r / kSteps, sum.g / kSteps, sum.b / kSteps};
  }
  return table;
}

QRgb pixelAt(const std::vector<Sample>& table, double radiusPx) {
  const double pos = radiusPx * kSteps;
  const size_t i = size_t(pos);
  const double t = pos - double(i);
  const Sample& p = table[i];
  const Sample& q = table[i + 1];
  const int a = int(std::lround(p.a + t * (q.a - p.a)));
  if (a <= 0) return qRgba(0, 0, 0, 0);
  // Divides by the unrounded alpha, which is at least 0.5 here. Red 200 at alpha 51 is stored as
  // 40, and 40 * 255 / 51 gives 200 again.
  const double unpremultiply = 255.0 / (p.a + t * (q.a - p.a));
  auto channel = [&](double pc, double qc) {
    return std::clamp(int(std::lround((pc + t * (qc - pc)) * unpremultiply)), 0, 255);
  };
  return qRgba(channel(p.r, q.r), channel(p.g, q.g), channel(p.b, q.b), a);
}

}  // namespace

QImage drawRingSystem(int size, QPointF offset, const std::vector<RingBand>& bands) {
  const double half = size / 2.0;
  const QPointF centre(half + offset.x(), half + offset.y());
  // Distance to the farthest corner from the shifted centre; the margin added below keeps table[i
  // + 1] in range for every pixel.
  const double maxRadius = std::hypot(half + std::abs(offset.x()), half + std::abs(offset.y()));
  const std::vector<Sample> table = profileTable(bands, half, maxRadius + 2);
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double dy = y + 0.5 - centre.y();
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - centre.x();
      line[x] = pixelAt(table, std::sqrt(dx * dx + dy * dy));
    }
  }
  return image;
}

}  // namespace bake
