#pragma once

#include <QQuaternion>
#include <functional>

// The rotation of a 3D element, in degrees. The orientation is not computed from the
// three angles: each assignment of one component turns the element about its own,
// already turned axis by the difference to the value last assigned to that component.
// Readers see each component reduced into [0, 360). When all three read as zero (within
// 0.0001 of a whole turn) the element is back to no rotation, so assigning zeros to all
// three, in any order, always restores it.
class TRotationAngle {
 public:
  explicit TRotationAngle(std::function<void()> changed) : FChanged(std::move(changed)) {}

  float X() const { return FStored[0]; }
  float Y() const { return FStored[1]; }
  float Z() const { return FStored[2]; }
  void SetX(float v) { Assign(0, v); }
  void SetY(float v) { Assign(1, v); }
  void SetZ(float v) { Assign(2, v); }

  // Maps a point of the element's frame into its parent's frame (before Position).
  const QQuaternion& Orientation() const { return FOrientation; }

  // d - 360 * trunc(d / 360), moved into [0, 360).
  static float Reduce(float degrees);

 private:
  void Assign(int axis, float v);

  float FStored[3] = {0, 0, 0};    // what readers see
  float FAssigned[3] = {0, 0, 0};  // the value last assigned to each component
  QQuaternion FOrientation;
  std::function<void()> FChanged;
};
