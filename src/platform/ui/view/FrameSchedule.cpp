/*
 * Merges frame requests into one single-shot timer, set to what is left of the pacing interval.
 */
#include "ui/view/FrameSchedule.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

TFrameSchedule::TFrameSchedule(const QWidget& view) : FView(view) {
  FTimer.setSingleShot(true);
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, &TFrameSchedule::FrameDue);
}

void TFrameSchedule::Request() {
  if (FTimer.isActive()) return;
  // With an interval of 17 ms and 10 gone, the wait is 7; before the first frame it is 0.
  const qint64 since = FSinceFrame.isValid() ? FSinceFrame.elapsed() : IntervalMs();
  FTimer.start(int(std::max<qint64>(0, IntervalMs() - since)));
}

void TFrameSchedule::FrameBegins() {
  FTimer.stop();
  FSinceFrame.start();
  FPacing.FrameBegins();
}

int TFrameSchedule::IntervalMs() const {
  const qreal refresh = FView.screen() ? FView.screen()->refreshRate() : 60;
  // Rounded up: 60 Hz gives 17 ms.
  return FPacing.IntervalMs(int(std::ceil(1000 / std::clamp<qreal>(refresh, 1, 1000))));
}
