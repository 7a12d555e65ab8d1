#include "EmblemShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Geometry in the 435 x 280 frame (y downwards).
constexpr double kCentreX = 217.5, kCentreY = 140;
constexpr double kGlobeRadius = 137;
constexpr double kTiltDegrees = 17;  // the ring's right end raised
constexpr double kOuterA = 214, kOuterB = 92;
constexpr double kInnerA = 160, kInnerB = 50;
constexpr double kBandFrom = -0.52, kBandTo = -0.26;  // across the globe, fractions of its radius

// Coverage of a shape whose signed distance (negative inside) is d.
double coverage(double d, double feather) { return std::clamp(0.5 - d / feather, 0.0, 1.0); }

// Approximate signed distance to the ellipse with semi-axes a, b.
double ellipseDistance(double x, double y, double a, double b) {
  const double f = (x * x) / (a * a) + (y * y) / (b * b) - 1;
  const double gx = 2 * x / (a * a), gy = 2 * y / (b * b);
  return f / std::max(std::hypot(gx, gy), 1e-9);
}

// Source-over of a straight-colour layer onto a premultiplied accumulation.
void over(EmblemSample& below, double grey, double alpha) {
  below.grey = grey * alpha + below.grey * (1 - alpha);
  below.alpha = alpha + below.alpha * (1 - alpha);
}

}  // namespace

EmblemSample emblemAt(QPointF frame, const EmblemPalette& palette, double feather) {
  const double px = frame.x() - kCentreX, py = frame.y() - kCentreY;
  const double tilt = kTiltDegrees * std::numbers::pi / 180;
  // Ring frame: x along the ring's major axis, y downward across it.
  const double rx = px * std::cos(tilt) - py * std::sin(tilt);
  const double ry = px * std::sin(tilt) + py * std::cos(tilt);
  const double ring = coverage(std::max(ellipseDistance(rx, ry, kOuterA, kOuterB),
                                        -ellipseDistance(rx, ry, kInnerA, kInnerB)),
                               feather);
  const double radius = std::hypot(px, py);
  const double globe = coverage(radius - kGlobeRadius, feather);

  EmblemSample s;  // premultiplied while composing
  if (ry < 0) over(s, palette.ringBack, ring);
  const double t = std::pow(std::min(radius / kGlobeRadius, 1.0), 1.6);
  double grey = palette.globeCentre + t * (palette.globeRim - palette.globeCentre);
  const double across = ry / kGlobeRadius;
  const double inBand = std::min(coverage(kBandFrom - across, feather / kGlobeRadius),
                                 coverage(across - kBandTo, feather / kGlobeRadius));
  grey *= 1 - inBand * (1 - palette.band);
  over(s, grey, globe);
  if (ry >= 0) over(s, palette.ringFront, ring);
  if (s.alpha > 0) s.grey /= s.alpha;
  return s;
}

}  // namespace bake
