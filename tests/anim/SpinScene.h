#pragma once

#include "anim/AnimationClock.h"
#include "anim/FloatAnimation.h"
#include "anim/VirtualAnimationTime.h"
#include "scene/Control3D.h"
#include "scene/Dummy.h"
#include "scene/Scene3D.h"

// The main window's animated scene on virtual time: a globe "Sphere1" with its spin
// "FloatAnimation1" and a ring "Disk1", and a view rig "Dummy1" carrying "Camera1". The
// constructor starts both animations at time 0 the way the window's creation does: the
// camera put at Z -38 and sent to -15 in 3 s, then the spin enabled from the globe's angle.
struct TSpinScene {
  TSpinScene();

  TAnimationClock Clock;
  TVirtualAnimationTime Time{Clock};
  TScene3D Scene{QStringLiteral("Scene")};
  TControl3D* Sphere1 = nullptr;
  TFloatAnimation* FloatAnimation1 = nullptr;
  TControl3D* Disk1 = nullptr;
  TDummy* Dummy1 = nullptr;
  TControl3D* Camera1 = nullptr;
  int Redraws = 0;

  float Angle() const { return Sphere1->RotationAngle.Y(); }
  float CameraZ() const { return Camera1->Position.Z(); }
};
