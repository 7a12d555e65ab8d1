#pragma once

#include "scene/Control3D.h"
#include "scene/MaterialSource.h"

enum class TLightType { Directional, Point, Spot };

// A light; a directional one travels along its own +Z axis and has no position.
class TLight : public TControl3D {
 public:
  using TControl3D::TControl3D;

  TLightType LightType = TLightType::Directional;
  TAlphaColor Color = claWhite;
  float SpotCutOff = 180;
  bool Enabled = true;
};
