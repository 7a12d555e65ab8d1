/*
 * Goes once round the window's circular focus chain, keeping widgets that accept Tab focus.
 */
#include "FocusChain.h"

#include <QWidget>

QStringList FocusChain(QWidget& window) {
  QStringList names;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
  }
  return names;
}
