#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QPointF>
#include <array>
#include <optional>

// A colour's four channels (R, G, B, A), 0 to 255.
using TColor = std::array<float, 4>;

// The picture (ARGB32 premultiplied) sampled bilinearly at (x, y), in pixels, as a texture
// is: texel centres at half-integers, clamped to the edge.
TColor SamplePicture(const QImage& picture, float x, float y);

// The point about which a square picture (ARGB32 premultiplied) looks the same turned by
// any angle, as a ring system's radial profile does, in the picture's pixels (x right, y
// down); none for any other picture. The point is the centre of the picture's alpha; along
// each of 32 rays from it, every point's colour lies within three levels of the colours that
// the first ray holds within a texel of the same distance. A disc showing such a picture
// can be drawn turned about that point as suits, and its pixels then stay as they are
// while it spins.
struct TTurning {
  QPointF Centre;
  // Within this distance of the centre, in pixels, every pixel is clear.
  float ClearRadius = 0;
};
std::optional<TTurning> TurningOf(const QImage& picture);

// The transform of a flat element (its own XZ plane) turned about its own Y axis so that
// its X axis points along the view frame's X axis laid into that plane (along Z where X
// stands upright on it): the same transform whatever it was turned by about that axis.
QMatrix4x4 Unturned(const QMatrix4x4& toView);
