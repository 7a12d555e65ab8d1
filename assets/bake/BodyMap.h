#pragma once

#include <QImage>
#include <QString>

namespace bake {

// The surface map of a body index (0 Earth ... 13 Europa), 2048 x 1024,
// equirectangular, opaque. source is the body's map file where the body has
// one (empty when the map is generated).
QImage makeBodyMap(int bodyIndex, const QString& source);

}  // namespace bake
