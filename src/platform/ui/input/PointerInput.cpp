/*
 * Filters the events of one widget and turns them into calls of its handlers. Mouse and touch
 * events stop here, so the widget's own handling does not see them; a wheel event stops only when
 * it was given to OnMouseWheel. FDelivered links presses to releases: Press adds a button, Release
 * removes it, and the capture ends when none is left. Gestures found by FTouch climb from the
 * widget through its parents in DeliverGesture.
 */
#include "ui/input/PointerInput.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include "ui/commands/Menu.h"
#include "ui/input/PointerCapture.h"

namespace {

// Buttons that reach the element as presses; others have no TMouseButton.
bool ButtonOf(Qt::MouseButton button, TMouseButton& out) {
  switch (button) {
    case Qt::LeftButton:
      out = TMouseButton::mbLeft;
      return true;
    case Qt::RightButton:
      out = TMouseButton::mbRight;
      return true;
    case Qt::MiddleButton:
      out = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

float X(const QMouseEvent& e) { return static_cast<float>(e.position().x()); }
float Y(const QMouseEvent& e) { return static_cast<float>(e.position().y()); }

}  // namespace

TPointerInput::TPointerInput(QWidget& widget) : QObject(&widget), FWidget(widget) {
  setObjectName(QStringLiteral("PointerInput"));
  // Without tracking, Qt sends moves only while a button is held.
  widget.setMouseTracking(true);
  widget.installEventFilter(this);
}

void TPointerInput::SetInteractiveGestures(TInteractiveGestures gestures) {
  FGestures = gestures;
  // Qt sends touch events only to widgets with this attribute; with the empty set, touch reaches
  // the widget as mouse events again.
  FWidget.setAttribute(Qt::WA_AcceptTouchEvents, !gestures.IsEmpty());
}

bool TPointerInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FWidget) return false;
  switch (event->type()) {
    // Qt gives the second press of a double click as a double-click event instead.
    case QEvent::MouseButtonPress:
      return Press(static_cast<QMouseEvent&>(*event), false);
    case QEvent::MouseButtonDblClick:
      return Press(static_cast<QMouseEvent&>(*event), true);
    case QEvent::MouseButtonRelease:
      return Release(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
      return Move(static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel:
      return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      return Touch(static_cast<QTouchEvent&>(*event));
    default:
      return false;
  }
}

bool TPointerInput::Press(QMouseEvent& event, bool secondOfDouble) {
  event.accept();
  TMouseButton button;
  // Such a press is consumed but not entered in FDelivered, so its release is dropped too.
  if (!ButtonOf(event.button(), button)) return true;
  if (button == TMouseButton::mbRight) {
    if (TPopupMenu* menu = PopupMenuOf(FWidget)) {
      // With left held, a right press first gives OnMouseUp for left, then opens the menu. The
      // right press itself is not recorded, so its release gives no event.
      ReleaseHeldButtons(event);
      menu->Popup(event.globalPosition().toPoint(), FWidget);
      return true;
    }
  }
  const bool isDouble = secondOfDouble && button != TMouseButton::mbRight;
  TShiftState shift = ShiftStateOf(event);
  shift.setFlag(TShiftStateItem::ssDouble, isDouble);
  // Recorded before the handlers run, so that a release arriving while a handler runs its own
  // event loop still finds its press.
  FDelivered |= event.button();
  if (AutoCapture) PointerCapture::Begin(FWidget);
  if (OnMouseDown) OnMouseDown(&FWidget, button, shift, X(event), Y(event));
  if (isDouble && OnDblClick) OnDblClick(&FWidget);
  return true;
}

bool TPointerInput::Release(QMouseEvent& event) {
  event.accept();
  TMouseButton button;
  if (!FDelivered.testFlag(event.button()) || !ButtonOf(event.button(), button)) return true;
  FDelivered &= ~Qt::MouseButtons(event.button());
  // With left and right down, the first release keeps the capture and the second ends it.
  // AutoCapture is not asked: End does nothing unless this widget is the holder, and a capture
  // begun before the setting was turned off must still end.
  if (!FDelivered) PointerCapture::End(FWidget);
  if (OnMouseUp) OnMouseUp(&FWidget, button, ShiftStateOf(event), X(event), Y(event));
  return true;
}

// The open menu takes the pointer, so the element never sees the release of a button held
// down on it: each such press ends here, as its release would end it.
void TPointerInput::ReleaseHeldButtons(const QMouseEvent& event) {
  const Qt::MouseButtons held = FDelivered;
  if (!held) return;
  // Cleared before the handlers run, so a release that does arrive later is not reported twice.
  FDelivered = {};
  PointerCapture::End(FWidget);
  for (const Qt::MouseButton qtButton : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
    TMouseButton button;
    if (!held.testFlag(qtButton) || !ButtonOf(qtButton, button)) continue;
    if (OnMouseUp) OnMouseUp(&FWidget, button, ShiftStateOf(event), X(event), Y(event));
  }
}

bool TPointerInput::Move(QMouseEvent& event) {
  event.accept();
  if (OnMouseMove) OnMouseMove(&FWidget, ShiftStateOf(event), X(event), Y(event));
  return true;
}

bool TPointerInput::Wheel(QWheelEvent& event) {
  const QPoint angle = event.angleDelta();
  // Angle (0, 120) is a turn and (120, 0) is not. (0, 0) counts only outside a scroll phase, and
  // then reaches the handler with delta 0.
  const bool reportsTurn = angle.y() != 0 || (angle.x() == 0 && event.phase() == Qt::NoScrollPhase);
  if (!reportsTurn || !OnMouseWheel) return false;
  const int delta = angle.y();
  bool handled = false;
  OnMouseWheel(&FWidget, ShiftStateOf(event), delta, handled);
  // An event left unaccepted is what makes Qt offer it to the parent widget.
  event.setAccepted(handled);
  return true;
}

bool TPointerInput::Touch(QTouchEvent& event) {
  // Accepting the begin event is what brings the later updates and the end to this widget.
  event.accept();
  for (const TGestureEventInfo& info : FTouch.Take(event, FGestures)) DeliverGesture(FWidget, info);
  return true;
}

TPointerInput& PointerInputOf(QWidget& widget) {
  if (TPointerInput* input = FindPointerInput(widget)) return *input;
  // Owned by widget, its parent object, and destroyed with it.
  return *new TPointerInput(widget);
}

TPointerInput* FindPointerInput(const QWidget& widget) {
  // A search below the direct children would return the input of a nested widget.
  return widget.findChild<TPointerInput*>(QString(), Qt::FindDirectChildrenOnly);
}

bool DeliverGesture(QWidget& widget, const TGestureEventInfo& info) {
  for (QWidget* element = &widget; element; element = element->parentWidget()) {
    TPointerInput* input = FindPointerInput(*element);
    if (!input || !input->OnGesture) continue;
    // Each step maps from the original: for a widget at (10, 20) in its parent, (5, 5) becomes
    // (15, 25) there.
    TGestureEventInfo local = info;
    local.Location = widget.mapTo(element, info.Location);
    local.TapLocation = widget.mapTo(element, info.TapLocation);
    bool handled = false;
    input->OnGesture(element, local, handled);
    if (handled) return true;
  }
  return false;
}
