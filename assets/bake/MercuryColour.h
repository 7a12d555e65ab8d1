#pragma once

#include <QImage>

namespace bake {

// Enhanced colour for Mercury's grey mosaic, tied to the terrain as in the
// spacecraft's enhanced-colour maps: the bright smooth plains (the Caloris
// basin's floor among them) tan-orange, the darker low-reflectance terrain
// around them blue-grey, the bright rayed craters kept near white.
void colourMercury(QImage& map);

}  // namespace bake
