#pragma once

#include <QPointF>
#include <vector>

#include "ui/kernel/GestureEvents.h"

class QTouchEvent;

// Turns the touch events of one element into interactive gesture events.
// Zoom: while exactly two touch points are down, a first event with gfBegin and their
// distance, then one event per touch event in which the rounded distance changed, and an
// event with gfEnd when one of them lifts or the touch is cancelled.
// DoubleTap: two taps of one finger each (lifted within the platform's double-click
// interval and no farther than its drag distance from where it landed), the second landing
// within that interval of the first one's lift and within the double-tap distance of it.
// Times are the events' timestamps in milliseconds; lengths are logical pixels, measured
// between window positions (the element's own pixels moved); locations in the element.
class TTouchGestures {
 public:
  std::vector<TGestureEventInfo> Take(const QTouchEvent& event, TInteractiveGestures enabled);

 private:
  void TakeZoom(const QTouchEvent& event, std::vector<TGestureEventInfo>& out);
  void TakeTap(const QTouchEvent& event, std::vector<TGestureEventInfo>& out);
  bool IsSecondTap(QPointF at, quint64 time) const;

  bool FZooming = false;
  TGestureEventInfo FZoom;
  // The touch under way: whether it stayed one short tap so far, where and when it landed.
  bool FTapping = false;
  QPointF FTapStart;
  quint64 FTapStartTime = 0;
  // The previous tap, waiting for a second one.
  bool FHasTap = false;
  QPointF FLastTap;
  quint64 FLastTapTime = 0;
};
