#pragma once

#include <QImage>
#include <functional>

#include "MapGeometry.h"

namespace bake {

// Colour adjustments of source maps, pixel by pixel with the pixel's place
// on the sphere, so that each map shows its body as described.
void applyTint(QImage& map, const std::function<QRgb(QRgb, const SpherePoint&)>& tint);

// Saturn's poles: grey-green along the top edge, greyish mauve toward the bottom.
QRgb saturnTint(QRgb pixel, const SpherePoint& p);

// Enceladus: a bluish tint toward the south polar region.
QRgb enceladusTint(QRgb pixel, const SpherePoint& p);

// Io: the source's dull olive lifted to sulphur yellow, white and ochre; its
// reds (the ring of plume deposits) and dark volcanic spots kept.
QRgb ioTint(QRgb pixel, const SpherePoint& p);

// Europa: the source's tan turned to cream-white ice, its darker lines and
// mottled regions to reddish brown.
QRgb europaTint(QRgb pixel, const SpherePoint& p);

}  // namespace bake
