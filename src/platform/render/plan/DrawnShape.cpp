#include "render/plan/DrawnShape.h"

#include <algorithm>
#include <cmath>

#include "render/plan/AlignedToView.h"
#include "scene/Disk.h"

QMatrix4x4 DrawnMeshToScene(const TShape3D& shape, const TPictureFacts* facts) {
  if (!shape.TwoSide || !dynamic_cast<const TDisk*>(&shape) || !facts || !facts->Symmetry) {
    return shape.MeshToViewMatrix();
  }
  // The centre as a point of the mesh, whose (x, 0, z) shows texture coordinate
  // (0.5 + x, 0.5 - z), v = 0 at the picture's top.
  const QPointF centre = facts->Symmetry->Centre;
  const QVector3D meshCentre(float(centre.x() / facts->Size.width() - 0.5), 0,
                             float(0.5 - centre.y() / facts->Size.height()));
  // Turned about that point before the mesh is fitted into its box, which may stretch it
  // a little: the stretched disc, not the picture, decides how it lies.
  const QVector3D at = shape.MeshMatrix().map(meshCentre);
  QMatrix4x4 toCentre, fromCentre;
  toCentre.translate(at);
  fromCentre.translate(-at);
  return AlignedToView(shape.AbsoluteMatrix() * toCentre) * fromCentre * shape.MeshMatrix();
}

// The picture's inscribed circle lies on the disc's rim.
TIndexRange RingIndexRange(const TShape3D& ring, const TPictureFacts* facts) {
  const int face = int(ring.Mesh().Indices.size()) / 2;
  const auto* disk = dynamic_cast<const TDisk*>(&ring);
  if (!disk || !facts || !facts->Symmetry) return {0, face};
  const TRotationalSymmetry& symmetry = *facts->Symmetry;
  const float half = float(facts->Size.width()) / 2;
  const QPointF offCentre = symmetry.Centre - QPointF(half, half);
  const float clear =
      (symmetry.ClearRadius - float(std::hypot(offCentre.x(), offCentre.y()))) / half;
  const int caps = disk->SubdivisionsCap();
  const int skipped = std::clamp(int(std::floor(clear * float(caps))), 0, caps - 1);
  const int first = DiskRingFirstIndex(disk->SubdivisionsAxes(), skipped);
  return {first, face - first};
}

// Half-way between the rim and the ring inside it (the middle for one ring).
float RimInsideSquared(const TShape3D& ring) {
  const auto* disk = dynamic_cast<const TDisk*>(&ring);
  const float caps = disk ? float(disk->SubdivisionsCap()) : 1;
  const float radius = 0.5f * (caps - 0.5f) / caps;
  return radius * radius;
}
