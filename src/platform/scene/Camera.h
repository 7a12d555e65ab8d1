#pragma once

#include <QMatrix4x4>

#include "scene/Control3D.h"

// Looks from its absolute position at its target's (the origin without a target); its
// up axis, negated, is the ceiling.
class TCamera : public TControl3D {
 public:
  using TControl3D::TControl3D;

  float AngleOfView() const { return FAngleOfView; }
  // Vertical field of view in degrees, kept in 1..179.
  void SetAngleOfView(float degrees);

  TControl3D* Target() const { return FTarget; }
  void SetTarget(TControl3D* target) { FTarget = target; }

  // View frame: x right, y up on the screen, z toward the eye; points in front have z < 0.
  QMatrix4x4 ViewMatrix() const;
  // Perspective for a view of the given pixel aspect (width / height), near 1, far 1000.
  // Depth runs from 0 at the near plane to 1 at the far plane once OpenGL's default
  // depth range maps clip space to window depth.
  QMatrix4x4 ProjectionMatrix(float aspect) const;

 private:
  float FAngleOfView = 45;
  TControl3D* FTarget = nullptr;
};
