#pragma once

#include <QFlags>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "ui/kernel/Types.h"

// The gestures that an element can have recognised from touch input. An interactive
// gesture's identifier is igiFirst plus its position here.
enum class TInteractiveGesture { Zoom, Pan, Rotate, TwoFingerTap, PressAndTap, LongTap, DoubleTap };

// A set of interactive gestures (the members are positions, not bits).
class TInteractiveGestures {
 public:
  TInteractiveGestures() = default;
  TInteractiveGestures(std::initializer_list<TInteractiveGesture> gestures) {
    for (TInteractiveGesture gesture : gestures) Include(gesture);
  }
  void Include(TInteractiveGesture gesture) { FBits |= Bit(gesture); }
  bool Contains(TInteractiveGesture gesture) const { return (FBits & Bit(gesture)) != 0; }
  bool IsEmpty() const { return FBits == 0; }

 private:
  static unsigned Bit(TInteractiveGesture gesture) { return 1U << static_cast<unsigned>(gesture); }
  unsigned FBits = 0;
};

// Gesture identifiers: standard shape gestures from 1, interactive gestures from 259.
constexpr std::int16_t sgiLeft = 1;
constexpr std::int16_t sgiRight = 2;
constexpr std::int16_t igiFirst = 259;

constexpr std::int16_t GestureIdOf(TInteractiveGesture gesture) {
  return static_cast<std::int16_t>(igiFirst + static_cast<int>(gesture));
}

// The event's place in its gesture.
enum class TInteractiveGestureFlag { gfBegin = 0x1, gfInertia = 0x2, gfEnd = 0x4 };
Q_DECLARE_FLAGS(TInteractiveGestureFlags, TInteractiveGestureFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TInteractiveGestureFlags)

// One gesture event. Location and TapLocation are in the receiving element's logical
// pixels; Distance, for a zoom, is the distance between the two touch points in the
// element's logical pixels, rounded to a whole number.
struct TGestureEventInfo {
  std::int16_t GestureID = 0;
  TInteractiveGestureFlags Flags;
  QPointF Location;
  std::int32_t Distance = 0;
  double Angle = 0;
  QPointF InertiaVector;
  QPointF TapLocation;
};

// Handled is false on entry; left false, the gesture goes on to the parent element.
using TGestureEvent =
    std::function<void(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled)>;
