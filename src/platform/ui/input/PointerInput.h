#pragma once

#include <QObject>
#include <QPointer>

#include "ui/input/GestureManager.h"
#include "ui/input/TouchGestures.h"
#include "ui/kernel/GestureEvents.h"
#include "ui/kernel/MouseEvents.h"

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWidget;

// The pointer, wheel and touch events of one widget, turned into the element events of
// this layer. Moves are delivered with or without a button held. A press of the
// secondary button on a widget with a context menu opens that menu at the pointer instead
// of being delivered. The second press of a double click with the primary or middle
// button is delivered with ssDouble, then OnDblClick follows. A wheel event not handled
// goes on to the parent widget; a horizontal wheel, and a touchpad's scroll phase that
// reports no turn, give no event. Touch input makes the
// enabled interactive gestures; a gesture not handled goes on to the parent elements.
// Touch is taken whole by the widget, so it is never also turned into pointer events.
class TPointerInput : public QObject {
  Q_OBJECT

 public:
  // Made as a child of widget and watching its events.
  explicit TPointerInput(QWidget& widget);

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnDblClick;
  TGestureEvent OnGesture;

  // On: from a press until its release the widget holds the pointer capture.
  bool AutoCapture = false;

  TInteractiveGestures InteractiveGestures() const { return FGestures; }
  void SetInteractiveGestures(TInteractiveGestures gestures);
  TGestureManager* GestureManager() const { return FGestureManager; }
  void SetGestureManager(TGestureManager* manager) { FGestureManager = manager; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Press(QMouseEvent& event, bool secondOfDouble);
  bool Release(QMouseEvent& event);
  void ReleaseHeldButtons(const QMouseEvent& event);
  bool Move(QMouseEvent& event);
  bool Wheel(QWheelEvent& event);
  bool Touch(QTouchEvent& event);

  QWidget& FWidget;
  TTouchGestures FTouch;
  Qt::MouseButtons FDelivered;
  TInteractiveGestures FGestures;
  QPointer<TGestureManager> FGestureManager;
};

// The input of widget, made on first use.
TPointerInput& PointerInputOf(QWidget& widget);
// Null when widget has none yet.
TPointerInput* FindPointerInput(const QWidget& widget);

// Delivers a gesture to widget's OnGesture and, while not handled, on to its parents'.
// Location and TapLocation are in widget's logical pixels. Returns whether one handled it.
bool DeliverGesture(QWidget& widget, const TGestureEventInfo& info);
