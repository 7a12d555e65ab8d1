#pragma once

#include <QImage>

namespace bake {

// Galactic longitude in degrees at horizontal position x (pixels from the
// left edge) of a sky picture `width` wide: 20 at the centre, increasing to
// the left, 360 across.
double skyLongitudeAtColumn(double x, int width);

// Adds a repeatable field of crisp generated stars to a sky picture laid out
// in galactic coordinates (see skyLongitudeAtColumn; latitude +90 at the top
// to -90 at the bottom), denser toward the galactic plane, most of them
// faint, in the colours of hot to cool stars.
void addStars(QImage& sky);

}  // namespace bake
