/*
 * Translates Qt key events into key codes and characters.
 */
#include "ui/kernel/KeyEvents.h"

#include <QKeyEvent>

quint16 KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Escape) return vkEscape;
  // F5 gives 0x70 + 4 = 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<quint16>(vkF1 + key - Qt::Key_F1);
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return static_cast<quint16>(key);
  }
  return 0;
}

QChar KeyCharOf(const QKeyEvent& event) {
  const QString text = event.text();
  // Control characters and text of several UTF-16 units give the null character.
  return text.size() == 1 && text[0].isPrint() ? text[0] : QChar();
}
