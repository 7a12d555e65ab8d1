#pragma once

#include <QPointF>
#include <Qt>

// Tells the second press of a double click from a first press: the same button pressed
// again within the platform's double-click interval and distance of the previous first
// press. A third press starts anew.
class TClickCounter {
 public:
  // globalPos in logical screen pixels, timestamp in milliseconds.
  bool IsDouble(Qt::MouseButton button, QPointF globalPos, quint64 timestamp);

 private:
  bool FHasFirst = false;
  Qt::MouseButton FButton = Qt::NoButton;
  QPointF FPos;
  quint64 FTime = 0;
};
