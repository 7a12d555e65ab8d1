/*
 * Finds a mesh's bounding box in one pass over its vertices.
 */
#include "scene/Mesh.h"

#include <algorithm>

TMeshBox BoundingBox(const TMeshData& mesh) {
  if (mesh.Vertices.empty()) return {};
  // Starting from a real vertex rather than zero keeps the origin out of a box that does not
  // contain it.
  TMeshBox box{mesh.Vertices.front().Position, mesh.Vertices.front().Position};
  for (const TMeshVertex& vertex : mesh.Vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      box.Min[axis] = std::min(box.Min[axis], vertex.Position[axis]);
      box.Max[axis] = std::max(box.Max[axis], vertex.Position[axis]);
    }
  }
  return box;
}
