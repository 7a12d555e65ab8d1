#pragma once

#include <functional>

#include "ui/kernel/Types.h"

// Where a 2D element's top-left corner lies, in logical pixels relative to its parent's
// top-left corner, y downwards. Values are kept exactly as assigned (315.5 reads back as
// 315.5); the element is shown at the rounded place.
class TPosition {
 public:
  explicit TPosition(std::function<void()> changed) : FChanged(std::move(changed)) {}

  float X() const { return FX; }
  float Y() const { return FY; }
  TPointF Point() const { return {FX, FY}; }

  void SetX(float v) { Assign(FX, v); }
  void SetY(float v) { Assign(FY, v); }
  void SetPoint(TPointF p) {
    SetX(p.X);
    SetY(p.Y);
  }

 private:
  void Assign(float& field, float v) {
    if (field == v) return;
    field = v;
    FChanged();
  }

  float FX = 0, FY = 0;
  std::function<void()> FChanged;
};
