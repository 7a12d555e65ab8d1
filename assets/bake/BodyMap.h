#pragma once

#include <QImage>
#include <QStringList>

namespace bake {

// The surface map of a body index (0 Earth ... 13 Europa), 2048 x 1024,
// equirectangular, opaque. sources are the body's map files: none where the
// map is generated, else the colour map and, for Mars, a sharper relief map.
QImage makeBodyMap(int bodyIndex, const QStringList& sources);

}  // namespace bake
