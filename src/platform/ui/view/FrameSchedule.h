#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "ui/view/FramePacing.h"

class QWidget;

// When a 3D view's next frame is drawn: from the event loop, so that the requests made
// before it merge into one frame, and no sooner after the frame before than its pacing
// allows (see TFramePacing), given the refresh of the screen the view is on.
class TFrameSchedule : public QObject {
  Q_OBJECT

 public:
  explicit TFrameSchedule(const QWidget& view);

  // Asks for the frame, unless it is asked for already.
  void Request();
  // Asks for the frame at the event loop's next turn.
  void RequestNow() { FTimer.start(0); }
  bool IsPending() const { return FTimer.isActive(); }
  // The frame asked for is not to come.
  void Cancel() { FTimer.stop(); }
  // Told as a frame begins: none is pending any more, and the next is paced from now.
  void FrameBegins();

 signals:
  void FrameDue();

 private:
  int IntervalMs() const;

  const QWidget& FView;
  QTimer FTimer;
  QElapsedTimer FSinceFrame;
  TFramePacing FPacing;
};
