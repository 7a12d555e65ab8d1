#pragma once

#include <QFlags>
#include <functional>

#include "ui/kernel/Types.h"

class QInputEvent;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during a pointer or key event; ssDouble marks the
// second press of a double click, ssRepeat a key press sent by the key's auto-repeat.
enum class TShiftStateItem {
  ssShift = 0x1,
  ssAlt = 0x2,
  ssCtrl = 0x4,
  ssLeft = 0x8,
  ssRight = 0x10,
  ssMiddle = 0x20,
  ssDouble = 0x40,
  ssTouch = 0x80,
  ssRepeat = 0x100,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateItem)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// Pointer events. X and Y are in the receiving element's own logical pixels, y downwards.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, float X, float Y)>;
// WheelDelta: 120 per notch of a standard wheel, positive when the wheel turns away from the
// user. Handled is false on entry; left false, the event goes on to the parent element.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled)>;

// The modifier keys and buttons of a Qt pointer or wheel event; of a key event, the
// modifier keys and whether the key's auto-repeat sent it.
TShiftState ShiftStateOf(const QInputEvent& event);
