#pragma once

#include <QImage>
#include <QPointF>
#include <optional>

// The point about which a square picture (ARGB32 premultiplied) looks the same turned by
// any angle, as a ring system's radial profile does, in the picture's pixels (x right, y
// down), and how far out from it the picture stays clear. A disc showing such a picture
// can be drawn turned about that point as suits, and its pixels then stay as they are
// while it spins.
struct TRotationalSymmetry {
  QPointF Centre;
  // Within this distance of the centre, in pixels, every pixel is clear.
  float ClearRadius = 0;
};

// The picture's symmetry; none for a picture that does not look the same turned. The
// centre is the centre of the picture's alpha; along each of 32 rays from it, every point's
// colour lies within three levels of the colours that the first ray holds within a texel of
// the same distance.
std::optional<TRotationalSymmetry> RotationalSymmetryOf(const QImage& picture);
