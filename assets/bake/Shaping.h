#pragma once

#include <algorithm>
#include <cmath>

namespace bake {

// A colour channel from a level that may stray outside 0 to 255.
inline int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// 0 at edge0, 1 at edge1 and beyond, smooth between (edge1 may lie below edge0).
inline double smoothstep(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace bake
