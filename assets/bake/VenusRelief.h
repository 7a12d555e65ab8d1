#pragma once

#include <vector>

namespace bake {

// Height field of the Venus surface, row-major width x height, 0 (lowland
// plains) to 1 (the summit of the northern highland), equirectangular with
// north up and longitude 0 at the centre column.
std::vector<float> venusHeight(int width, int height);

// Radar echo 0..1 at a pixel: higher and rougher ground, and slopes facing
// the radar (from the west), return more.
double radarBrightness(const std::vector<float>& height, int width, int rows, int x, int y);

}  // namespace bake
