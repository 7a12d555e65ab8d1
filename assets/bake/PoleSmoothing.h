#pragma once

#include <QImage>

namespace bake {

// Smooths an equirectangular picture along its rows near the poles, where a
// pixel spans ever less of the sphere across than down: each row is averaged
// over the run of pixels that covers the angle one pixel spans down, so that
// reprojected the picture keeps its detail even in all directions instead of
// showing radial streaks around the poles. Rows wrap at the sides.
void smoothTowardPoles(QImage& map);

}  // namespace bake
