#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <optional>

#include "render/picture/RotationalSymmetry.h"

class TShape3D;

// What a frame needs to know of a shape's picture, from the texture that holds it.
struct TPictureFacts {
  // Every texel is opaque.
  bool Opaque = true;
  // In texels.
  QSize Size{1, 1};
  std::optional<TRotationalSymmetry> Symmetry;
};

// How the shape's mesh is drawn into the scene, its picture's facts null where it has no
// texture: as the shape places it, but a two-sided disc whose picture looks the same
// turned about a point is drawn turned about it as AlignedToView places it, so that its
// pixels stay as they are while it spins.
QMatrix4x4 DrawnMeshToScene(const TShape3D& shape, const TPictureFacts* facts);

// The indices of the triangles that draw a two-sided disc from a ring's layer, of the
// facts' picture: those of one of its coincident faces, without the disc's rings of
// triangles that lie wholly inside the picture's clear middle.
struct TIndexRange {
  int First = 0;
  int Count = 0;
};
TIndexRange RingIndexRange(const TShape3D& ring, const TPictureFacts* facts);

// The squared radius, in the mesh, that parts a disc's rim vertices (radius 0.5) from the
// vertices of the ring of triangles inside it.
float RimInsideSquared(const TShape3D& ring);
