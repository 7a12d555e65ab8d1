/*
 * Stores three coordinates and calls the owner's callback when a setter really changes one; the
 * constructor sets them without calling it.
 */
#pragma once

#include <QVector3D>
#include <functional>

// Three single-precision coordinates of an element (Position, Scale) that tell their
// owner about every change.
class TPoint3D {
 public:
  TPoint3D(float x, float y, float z, std::function<void()> changed)
      : FX(x), FY(y), FZ(z), FChanged(std::move(changed)) {}

  float X() const { return FX; }
  float Y() const { return FY; }
  float Z() const { return FZ; }
  QVector3D Vector() const { return {FX, FY, FZ}; }

  void SetX(float v) { Assign(FX, v); }
  void SetY(float v) { Assign(FY, v); }
  void SetZ(float v) { Assign(FZ, v); }
  // Each changed component notifies separately, so the callback can run up to three times and see
  // a partly updated point.
  void SetPoint(float x, float y, float z) {
    SetX(x);
    SetY(y);
    SetZ(z);
  }

 private:
  // The value is stored before the callback runs, so the owner reads the new one.
  void Assign(float& field, float v) {
    if (field == v) return;
    field = v;
    if (FChanged) FChanged();
  }

  float FX, FY, FZ;
  std::function<void()> FChanged;
};
