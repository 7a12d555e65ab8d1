#include "FloorSphere.h"

#include <cmath>
#include <numbers>

namespace {

void Vertex(std::vector<float>& out, int slice, int stack, int slices, int stacks) {
  const float u = float(slice) / float(slices);
  const float v = float(stack) / float(stacks);
  const float longitude = 2 * std::numbers::pi_v<float> * u;
  const float latitude = std::numbers::pi_v<float> * (0.5f - v);
  const float x = std::cos(latitude) * std::sin(longitude);
  const float y = std::sin(latitude);
  const float z = -std::cos(latitude) * std::cos(longitude);
  out.insert(out.end(), {x, y, z, x, y, z, u, v});
}

}  // namespace

std::vector<float> FloorSphere(int slices, int stacks) {
  std::vector<float> out;
  out.reserve(std::size_t(slices) * std::size_t(stacks) * 6 * 8);
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      for (auto [ds, dt] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
        Vertex(out, slice + ds, stack + dt, slices, stacks);
      }
    }
  }
  return out;
}
