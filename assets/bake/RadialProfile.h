#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

namespace bake {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// One annulus of a ring system. Radii are fractions of the picture's
// half-width; alpha (0..255) follows the control points linearly, plus fine
// concentric ringlets of amplitude `ringlets` levels, kept within
// [minAlpha, maxAlpha]; the colour runs linearly from inner to outer.
struct RingBand {
  double from = 0, to = 0;
  std::vector<QPointF> alpha;  // (fraction, alpha) control points, ascending
  double ringlets = 0;
  double minAlpha = 0, maxAlpha = 255;
  Rgb inner, outer;
};

// Draws a circularly symmetric ring system of the given bands on a
// transparent square picture of side `size`, centred `offset` pixels from the
// picture's centre (y downwards). The radial profile is box-filtered over one
// pixel so edges are anti-aliased; where alpha rounds to 0 the pixel is black.
QImage drawRingSystem(int size, QPointF offset, const std::vector<RingBand>& bands);

}  // namespace bake
