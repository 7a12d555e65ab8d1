#pragma once

#include <QImage>
#include <vector>

namespace bake {

// Adds the fine relief of `detail` (same size, same projection) to `map`:
// the detail's grey level minus its blur over about `radius` pixels, times
// `strength`. Sharpens a map upscaled from a small colour source with the
// shading of a larger grey or colour source of the same body.
void addFineDetail(QImage& map, const QImage& detail, int radius, double strength);

// The grey level of `map` blurred over about `radius` pixels (a near-Gaussian
// of three box passes each way, wrapping at the sides), row by row.
std::vector<float> blurredGrey(const QImage& map, int radius);

}  // namespace bake
