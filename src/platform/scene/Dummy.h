#pragma once

#include "scene/Control3D.h"

// An invisible element that only carries its children (the view rig).
class TDummy : public TControl3D {
 public:
  using TControl3D::TControl3D;
};
