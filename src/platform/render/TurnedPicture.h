#pragma once

#include <QImage>
#include <QMatrix4x4>

// Whether a square picture (ARGB32 premultiplied) looks the same turned about its centre
// by any angle, as a ring's radial profile does: along each of 32 rays from the centre,
// every point's colour lies within two levels of the colours that the first ray holds
// within a texel of the same distance. A disc showing such a picture can be drawn
// unturned, and its pixels then stay as they are while it spins about its axis.
bool LooksTheSameTurned(const QImage& picture);

// The transform of a flat element (its own XZ plane) turned about its own Y axis so that
// its X axis points along the view frame's X axis laid into that plane (along Z where X
// stands upright on it): the same transform whatever it was turned by about that axis.
QMatrix4x4 Unturned(const QMatrix4x4& toView);
