#include "scene/Shape3D.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// Mesh versions are unique across all shapes, so a renderer's cache keyed by shape can
// never mistake a new shape's mesh for an old one's.
std::atomic<std::uint64_t> LastMeshVersion{0};

// An extent at most this small counts as flat: it is neither scaled nor used to fit.
constexpr float kFlatExtent = 0.0001f;

// One uniform scale that fits the box into size keeping proportions, with the box's
// centre moved onto the origin.
QMatrix4x4 FitMatrix(const TMeshBox& box, const QVector3D& size) {
  const QVector3D extent = box.Extent();
  float scale = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (extent[axis] > kFlatExtent) scale = std::min(scale, size[axis] / extent[axis]);
  }
  if (scale == std::numeric_limits<float>::max()) scale = 1;
  QMatrix4x4 m;
  m.scale(scale);
  m.translate(-(box.Min + box.Max) / 2);
  return m;
}

// Per axis a scale that makes the extent equal the size, then a shift that puts the
// box's least corner at -size / 2.
QMatrix4x4 StretchMatrix(const TMeshBox& box, const QVector3D& size) {
  const QVector3D extent = box.Extent();
  QVector3D scale(1, 1, 1);
  for (int axis = 0; axis < 3; ++axis) {
    if (extent[axis] > kFlatExtent) scale[axis] = size[axis] / extent[axis];
  }
  QMatrix4x4 m;
  m.translate(-size / 2 - scale * box.Min);
  m.scale(scale);
  return m;
}

}  // namespace

QMatrix4x4 TShape3D::MeshMatrix() const {
  const QVector3D size(Width(), Height(), Depth());
  switch (WrapMode) {
    case TMeshWrapMode::Fit:
      return FitMatrix(FMeshBox, size);
    case TMeshWrapMode::Stretch:
      return StretchMatrix(FMeshBox, size);
    case TMeshWrapMode::Original:
      break;
  }
  return {};
}

void TShape3D::SetMesh(TMeshData mesh) {
  FMesh = std::move(mesh);
  FMeshBox = BoundingBox(FMesh);
  FMeshVersion = ++LastMeshVersion;
  RequestRedraw();
}
