#pragma once

#include <QChar>
#include <QtGlobal>
#include <functional>

#include "ui/kernel/MouseEvents.h"
#include "ui/kernel/Types.h"

class QKeyEvent;

// Key codes as handlers see them: the virtual key codes of the desktop (letters and
// digits by their upper-case character), 0 for a key that has none here.
constexpr quint16 vkEscape = 0x1B;
constexpr quint16 vkF1 = 0x70;
constexpr quint16 vkF11 = 0x7A;

// A key pressed while the element or one of its children has the focus and no child took
// it. Setting Key to 0 marks it handled; otherwise it goes on to the parent.
using TKeyEvent =
    std::function<void(TObject* Sender, quint16& Key, QChar& KeyChar, TShiftState Shift)>;

// The key code of a Qt key event, and its character (null when it types none).
quint16 KeyCodeOf(const QKeyEvent& event);
QChar KeyCharOf(const QKeyEvent& event);
