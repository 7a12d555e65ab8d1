/*
 * Recognises zooms and double taps in a stream of touch events. Both recognisers read the same
 * event and append to one list, but each keeps its own state between calls. Take therefore needs
 * each touch event of the element in order, since a later event is what ends a zoom or completes a
 * tap. FZoom holds the last zoom event sent, which serves both to detect a changed distance and to
 * fill the end event.
 */
#include "ui/input/TouchGestures.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>
#include <cmath>

namespace {

constexpr std::int16_t kZoomId = GestureIdOf(TInteractiveGesture::Zoom);
constexpr std::int16_t kDoubleTapId = GestureIdOf(TInteractiveGesture::DoubleTap);

// The points still touching: those not lifted in this event.
std::vector<QEventPoint> PointsDown(const QTouchEvent& event) {
  std::vector<QEventPoint> down;
  if (event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel) return down;
  for (const QEventPoint& point : event.points()) {
    if (point.state() != QEventPoint::Released) down.push_back(point);
  }
  return down;
}

quint64 Interval() {
  return static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

}  // namespace

std::vector<TGestureEventInfo> TTouchGestures::Take(const QTouchEvent& event,
                                                    TInteractiveGestures enabled) {
  std::vector<TGestureEventInfo> out;
  if (enabled.Contains(TInteractiveGesture::Zoom)) TakeZoom(event, out);
  if (enabled.Contains(TInteractiveGesture::DoubleTap)) TakeTap(event, out);
  return out;
}

void TTouchGestures::TakeZoom(const QTouchEvent& event, std::vector<TGestureEventInfo>& out) {
  const std::vector<QEventPoint> down = PointsDown(event);
  // A third finger also ends the zoom; going back to two starts a new one with gfBegin.
  if (down.size() != 2) {
    if (!FZooming) return;
    FZooming = false;
    FZoom.Flags = TInteractiveGestureFlag::gfEnd;
    out.push_back(FZoom);
    return;
  }
  // Measured in the window, which is the element's scale moved; Location in the element.
  const QPointF apart = down[1].scenePosition() - down[0].scenePosition();
  const auto distance = static_cast<std::int32_t>(std::lround(std::hypot(apart.x(), apart.y())));
  // Two fingers moving in parallel give no event, as only the distance is compared. Points 30 and
  // 40 pixels apart along the axes have distance 50.
  if (FZooming && distance == FZoom.Distance) return;
  FZoom.GestureID = kZoomId;
  FZoom.Flags = FZooming ? TInteractiveGestureFlags() : TInteractiveGestureFlag::gfBegin;
  FZoom.Distance = distance;
  FZoom.Location = (down[0].position() + down[1].position()) / 2;
  FZooming = true;
  out.push_back(FZoom);
}

void TTouchGestures::TakeTap(const QTouchEvent& event, std::vector<TGestureEventInfo>& out) {
  const QEventPoint& point = event.points().constFirst();
  const quint64 time = event.timestamp();
  if (event.type() == QEvent::TouchBegin) {
    FTapping = event.points().size() == 1;
    FTapStart = point.scenePosition();
    FTapStartTime = time;
    // A touch too late or too far drops the earlier tap but can itself become a new first tap.
    if (FHasTap && !IsSecondTap(FTapStart, time)) FHasTap = false;
    return;
  }
  if (!FTapping) return;
  const int dragDistance = QGuiApplication::styleHints()->startDragDistance();
  // Failing once also discards the earlier tap, and the rest of this touch is ignored until the
  // next begin.
  if (event.points().size() != 1 || event.type() == QEvent::TouchCancel ||
      (point.scenePosition() - FTapStart).manhattanLength() > dragDistance ||
      time - FTapStartTime > Interval()) {
    FTapping = false;
    FHasTap = false;
    return;
  }
  if (event.type() != QEvent::TouchEnd) return;
  FTapping = false;
  if (FHasTap) {
    // The pair is used up: a third quick tap counts as a first one again.
    FHasTap = false;
    TGestureEventInfo tap;
    tap.GestureID = kDoubleTapId;
    tap.Location = tap.TapLocation = point.position();
    out.push_back(tap);
    return;
  }
  FHasTap = true;
  FLastTap = FTapStart;
  FLastTapTime = time;
}

bool TTouchGestures::IsSecondTap(QPointF at, quint64 time) const {
  const int reach = QGuiApplication::styleHints()->touchDoubleTapDistance();
  // If the interval is 400, a lift at 1000 pairs with a landing up to 1400 inclusive. The reach
  // adds both axes, so (6, 8) counts as 14.
  return time >= FLastTapTime && time - FLastTapTime <= Interval() &&
         (at - FLastTap).manhattanLength() <= reach;
}
