#pragma once

#include <QImage>

namespace bake {

// Top views of the ring systems, 4096 x 4096, straight alpha, black where
// alpha is 0. Radii are fractions of the half-width from the system's centre.
QImage makeSaturnRing();
QImage makeUranusRing();

}  // namespace bake
