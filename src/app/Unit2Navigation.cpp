// Navigation of the main window's 3D view: dragging orbits the view rig, the wheel and a
// two-finger pinch move the camera in steps of 2 scene units, a double click or double
// tap hides or shows the button panel. Pointer positions are the view's logical pixels,
// angles degrees, camera Z scene units (negative; nearer zero is nearer the globe).
#include <cstdlib>

#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "ui/controls/Panel.h"
#include "ui/definition/TypedHandler.h"

namespace {

constexpr float kZoomStep = 2;
// Camera positions a zoom step may reach lie strictly between these.
constexpr float kFarthestZ = -40;
constexpr float kNearestZ = -5;
// A pinch zooms only when the distance changed by more than this from the previous event.
constexpr std::int32_t kPinchThreshold = 4;

constexpr std::int16_t kZoomGesture = GestureIdOf(TInteractiveGesture::Zoom);
constexpr std::int16_t kPanGesture = GestureIdOf(TInteractiveGesture::Pan);
constexpr std::int16_t kDoubleTapGesture = GestureIdOf(TInteractiveGesture::DoubleTap);

// Whether a zoom-gesture event makes a step, and which way (in: fingers moving apart).
// The threshold applies between successive events, so LastGestureDistance follows each.
bool PinchStep(const TGestureEventInfo& info, bool& in) {
  const bool begins = info.Flags.testFlag(TInteractiveGestureFlag::gfBegin);
  if (begins) LastGestureDistance = info.Distance;
  if (begins || info.Flags.testFlag(TInteractiveGestureFlag::gfEnd)) return false;
  const std::int32_t change = info.Distance - LastGestureDistance;
  LastGestureDistance = info.Distance;
  in = change > 0;
  return std::abs(change) > kPinchThreshold;
}

}  // namespace

void TForm2::PublishNavigation() {
  const THandlerEntry handlers[] = {
      {"Viewport3D1MouseDown", MethodHandler(this, &TForm2::Viewport3D1MouseDown)},
      {"Viewport3D1MouseMove", MethodHandler(this, &TForm2::Viewport3D1MouseMove)},
      {"Viewport3D1MouseUp", MethodHandler(this, &TForm2::Viewport3D1MouseUp)},
      {"Viewport3D1MouseWheel", MethodHandler(this, &TForm2::Viewport3D1MouseWheel)},
      {"Viewport3D1DblClick", MethodHandler(this, &TForm2::Viewport3D1DblClick)},
      {"Viewport3D1Gesture", MethodHandler(this, &TForm2::Viewport3D1Gesture)}};
  Published().Methods(handlers);
}

void TForm2::Viewport3D1MouseDown(TObject*, TMouseButton, TShiftState, float X, float Y) {
  MouseIsDown = true;
  FDown = {X, Y};
}

// Turns the rig by the pointer's motion since the previous position, by 0.3 * f degrees
// per pixel, where f grows with the camera's distance. Computed in double, stored in single
// precision; X before Y, each a turn of its own.
void TForm2::Viewport3D1MouseMove(TObject*, TShiftState, float X, float Y) {
  if (!MouseIsDown) return;
  const double z = Camera1->Position.Z();
  const double f = (-7 - z) / 33 + 0.1;
  Dummy1->RotationAngle.SetX(
      static_cast<float>(Dummy1->RotationAngle.X() - (double{Y} - FDown.Y) * 0.3 * f));
  Dummy1->RotationAngle.SetY(
      static_cast<float>(Dummy1->RotationAngle.Y() + (double{X} - FDown.X) * 0.3 * f));
  FDown = {X, Y};
}

void TForm2::Viewport3D1MouseUp(TObject*, TMouseButton, TShiftState, float, float) {
  MouseIsDown = false;
}

// One step per wheel event, whatever its size; zero or below steps farther.
void TForm2::Viewport3D1MouseWheel(TObject*, TShiftState, int WheelDelta, bool& Handled) {
  DoZoom(WheelDelta > 0);
  Handled = true;
}

void TForm2::Viewport3D1DblClick(TObject*) { Panel1->SetVisible(!Panel1->Visible()); }

void TForm2::Viewport3D1Gesture(TObject*, const TGestureEventInfo& EventInfo, bool& Handled) {
  bool zoomIn = false;
  switch (EventInfo.GestureID) {
    case kZoomGesture:
      if (PinchStep(EventInfo, zoomIn)) DoZoom(zoomIn);
      Handled = true;
      break;
    case kDoubleTapGesture:
      Panel1->SetVisible(!Panel1->Visible());
      Handled = true;
      break;
    case sgiLeft:
    case sgiRight:
    case kPanGesture:
      Handled = true;
      break;
    default:
      break;
  }
}

// Nearer (aIn) or farther by one step, in single precision; a step that would leave the
// open range from -40 to -5 is dropped.
void TForm2::DoZoom(bool aIn) {
  const float z = Camera1->Position.Z();
  const float candidate = aIn ? z + kZoomStep : z - kZoomStep;
  if (candidate > kFarthestZ && candidate < kNearestZ) Camera1->Position.SetZ(candidate);
}
