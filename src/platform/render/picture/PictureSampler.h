#pragma once

#include <QImage>
#include <array>

// A colour's four channels (R, G, B, A), 0 to 255.
using TColor = std::array<float, 4>;

// The picture (ARGB32 premultiplied) sampled bilinearly at (x, y), in pixels, as a texture
// is: texel centres at half-integers, clamped to the edge.
TColor SamplePicture(const QImage& picture, float x, float y);
