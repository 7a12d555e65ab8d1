/*
 * Adds pointer, wheel and gesture entries to the class entry "TWidget". Each entry is a function
 * that runs later on an element: it gets the widget's TPointerInput from PointerInputOf, which
 * makes one if needed, and stores the handler or value there. Handlers with a signature of their
 * own are first unpacked from the published TNotifyEvent.
 */
#include "ui/input/InputClasses.h"

#include <QWidget>

#include "ui/definition/SettingValues.h"
#include "ui/definition/TypedHandler.h"
#include "ui/input/GestureManager.h"
#include "ui/input/PointerInput.h"

namespace {

template <class T>
using TInputMember = T TPointerInput::*;

// Registers an event whose published handler has the signature Event.
template <class Event>
void AddInputEvent(TElementClass& cls, const QString& name, TInputMember<Event> member) {
  // Captured by value, because the function stays in cls.Events after this call has returned.
  cls.Events[name] = [member, name](const TElement& element, const TNotifyEvent& published) {
    auto* widget = element.As<QWidget>();
    const Event* handler = TypedHandlerOf<Event>(published);
    // The dereferences below rely on DefinitionFault not returning.
    if (!widget || !handler)
      DefinitionFault(QStringLiteral("a handler of another signature bound to %1").arg(name));
    // Assignment replaces the handler bound before; each event holds one.
    PointerInputOf(*widget).*member = *handler;
  };
}

// Repeated names do no harm, since Include sets a bit: Zoom and DoubleTap, positions 0 and 6, give
// 0x41. An empty list gives the empty set, which turns touch input off for the widget.
TInteractiveGestures InteractiveGesturesValue(const QVariant& value) {
  TInteractiveGestures gestures;
  for (const QString& name : StringListValue(value)) {
    gestures.Include(
        EnumValue<TInteractiveGesture>(name, {{"Zoom", TInteractiveGesture::Zoom},
                                              {"Pan", TInteractiveGesture::Pan},
                                              {"Rotate", TInteractiveGesture::Rotate},
                                              {"TwoFingerTap", TInteractiveGesture::TwoFingerTap},
                                              {"PressAndTap", TInteractiveGesture::PressAndTap},
                                              {"LongTap", TInteractiveGesture::LongTap},
                                              {"DoubleTap", TInteractiveGesture::DoubleTap}}));
  }
  return gestures;
}

}  // namespace

void RegisterInputClasses(TElementClasses& classes) {
  // The widget base class has no maker and no base; this adds to its settings and events.
  TElementClass& cls = classes.Add("TWidget", {});
  AddInputEvent<TMouseEvent>(cls, "OnMouseDown", &TPointerInput::OnMouseDown);
  AddInputEvent<TMouseMoveEvent>(cls, "OnMouseMove", &TPointerInput::OnMouseMove);
  AddInputEvent<TMouseEvent>(cls, "OnMouseUp", &TPointerInput::OnMouseUp);
  AddInputEvent<TMouseWheelEvent>(cls, "OnMouseWheel", &TPointerInput::OnMouseWheel);
  AddInputEvent<TGestureEvent>(cls, "OnGesture", &TPointerInput::OnGesture);
  // Already a TNotifyEvent, so it is stored without unpacking.
  cls.Events["OnDblClick"] = [](const TElement& element, const TNotifyEvent& handler) {
    if (auto* widget = element.As<QWidget>()) PointerInputOf(*widget).OnDblClick = handler;
  };
  AddSetting<QWidget>(cls, "AutoCapture", [](QWidget& w, const QVariant& v) {
    PointerInputOf(w).AutoCapture = BoolValue(v);
  });
  AddSetting<QWidget>(cls, "Touch.InteractiveGestures", [](QWidget& w, const QVariant& v) {
    PointerInputOf(w).SetInteractiveGestures(InteractiveGesturesValue(v));
  });
  // The input keeps the manager in a QPointer, which turns null when the manager is destroyed.
  AddReference<QWidget, TGestureManager>(
      cls, "Touch.GestureManager",
      [](QWidget& w, TGestureManager* m) { PointerInputOf(w).SetGestureManager(m); });
}
