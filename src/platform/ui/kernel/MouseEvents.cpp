/*
 * Builds the shift state of an input event from its modifiers, adding buttons or auto-repeat where
 * the event's type has them.
 */
#include "ui/kernel/MouseEvents.h"

#include <QInputEvent>
#include <QKeyEvent>
#include <QSinglePointEvent>

TShiftState ShiftStateOf(const QInputEvent& event) {
  TShiftState shift;
  const Qt::KeyboardModifiers keys = event.modifiers();
  shift.setFlag(TShiftStateItem::ssShift, keys & Qt::ShiftModifier);
  shift.setFlag(TShiftStateItem::ssAlt, keys & Qt::AltModifier);
  shift.setFlag(TShiftStateItem::ssCtrl, keys & Qt::ControlModifier);
  if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event)) {
    // The state after the event: a left press includes ssLeft, while the release of that button no
    // longer does.
    const Qt::MouseButtons buttons = pointer->buttons();
    shift.setFlag(TShiftStateItem::ssLeft, buttons & Qt::LeftButton);
    shift.setFlag(TShiftStateItem::ssRight, buttons & Qt::RightButton);
    shift.setFlag(TShiftStateItem::ssMiddle, buttons & Qt::MiddleButton);
  }
  if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
    shift.setFlag(TShiftStateItem::ssRepeat, key->isAutoRepeat());
  }
  return shift;
}
