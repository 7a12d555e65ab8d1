#include "ClickCounter.h"

#include <QGuiApplication>
#include <QStyleHints>

bool TClickCounter::IsDouble(Qt::MouseButton button, QPointF globalPos, quint64 timestamp) {
  const QStyleHints& hints = *QGuiApplication::styleHints();
  const bool isDouble =
      FHasFirst && button == FButton && timestamp >= FTime &&
      timestamp - FTime < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
      (globalPos - FPos).manhattanLength() <= hints.mouseDoubleClickDistance();
  FHasFirst = !isDouble;
  FButton = button;
  FPos = globalPos;
  FTime = timestamp;
  return isDouble;
}
