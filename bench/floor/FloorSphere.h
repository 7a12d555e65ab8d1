#pragma once

#include <vector>

// A globe of radius 1 around the origin, as triangles of interleaved vertices: position
// (x, y, z), outward normal (x, y, z), texture coordinates (u across the map from the
// left edge, v down from the top row). North is +Y.
std::vector<float> FloorSphere(int slices, int stacks);
