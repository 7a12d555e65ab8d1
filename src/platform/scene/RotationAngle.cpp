#include "scene/RotationAngle.h"

#include <cmath>

namespace {
constexpr float kZeroTolerance = 0.0001f;
const QVector3D kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Whether an angle reads as no turn: within the tolerance of a whole number of turns, so
// that an assignment landing exactly on 360 counts as the zero that readers see.
bool ReadsAsZero(float degrees) {
  return std::fabs(degrees - 360.0f * std::round(degrees / 360.0f)) < kZeroTolerance;
}
}  // namespace

float TRotationAngle::Reduce(float degrees) {
  float reduced = degrees - 360.0f * std::trunc(degrees / 360.0f);
  if (reduced < 0) reduced += 360.0f;
  // An angle a hair below zero rounds to a whole turn when 360 is added: that is no turn.
  if (reduced >= 360.0f) reduced = 0;
  return reduced;
}

void TRotationAngle::Assign(int axis, float v) {
  if (v == FStored[axis]) return;
  FStored[axis] = v;
  const float turn = Reduce(v - FAssigned[axis]);
  if (turn == 0) return;

  // The turn goes about the element's own axis: applied before the present orientation.
  FOrientation = (FOrientation * QQuaternion::fromAxisAndAngle(kAxes[axis], turn)).normalized();

  const bool allZero =
      ReadsAsZero(FStored[0]) && ReadsAsZero(FStored[1]) && ReadsAsZero(FStored[2]);
  if (allZero) {
    FOrientation = QQuaternion();
    FAssigned[0] = FAssigned[1] = FAssigned[2] = 0;
  }
  FAssigned[axis] = v;
  FStored[axis] = Reduce(v);
  if (FChanged) FChanged();
}
