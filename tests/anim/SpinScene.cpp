/*
 * Each object is handed to its parent as a unique_ptr, so the scene tree owns it and the members
 * only keep the pointer that AddChild returns. The redraw handler captures this, so the built
 * object must stay where it is.
 */
#include "SpinScene.h"

#include <memory>

#include "anim/AnimateFloat.h"

TSpinScene::TSpinScene() {
  Scene.SetRedrawHandler([this] { ++Redraws; });
  Sphere1 = Scene.AddChild(std::make_unique<TControl3D>(QStringLiteral("Sphere1")));
  FloatAnimation1 = Sphere1->AddChild(
      std::make_unique<TFloatAnimation>(QStringLiteral("FloatAnimation1"), Clock));
  FloatAnimation1->PropertyName = QStringLiteral("RotationAngle.Y");
  FloatAnimation1->StartValue = 0;
  FloatAnimation1->StopValue = -360;
  FloatAnimation1->Duration = 120;
  FloatAnimation1->Loop = true;
  FloatAnimation1->StartFromCurrent = true;
  Disk1 = Sphere1->AddChild(std::make_unique<TControl3D>(QStringLiteral("Disk1")));
  Dummy1 = Scene.AddChild(std::make_unique<TDummy>(QStringLiteral("Dummy1")));
  Camera1 = Dummy1->AddChild(std::make_unique<TControl3D>(QStringLiteral("Camera1")));
  Camera1->Position.SetZ(-15);

  // This replaces the -15 set above before the approach starts, which then covers 23 units in 3 s.
  Camera1->Position.SetZ(-38);
  AnimateFloat(*Camera1, QStringLiteral("position.z"), -15, 3, TAnimationType::In,
               TInterpolationType::Linear, Clock);
  FloatAnimation1->StartFromCurrent = true;
  FloatAnimation1->SetEnabled(true);
}
