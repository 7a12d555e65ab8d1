#pragma once

#include <QImage>

namespace bake {

// Adds the fine relief of `detail` (same size, same projection) to `map`:
// the detail's grey level minus its blur over about `radius` pixels, times
// `strength`. Sharpens a map upscaled from a small colour source with the
// shading of a larger grey or colour source of the same body.
void addFineDetail(QImage& map, const QImage& detail, int radius, double strength);

}  // namespace bake
