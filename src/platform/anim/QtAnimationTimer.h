#pragma once

#include <QTimer>

#include "anim/AnimationTimer.h"

// The clock's timer in the running program: a QTimer of the thread that creates it.
class TQtAnimationTimer : public TAnimationTimer {
 public:
  TQtAnimationTimer();

  void Start(int intervalMs) override;
  void Stop() override;
  bool IsActive() const override;

 private:
  QTimer FTimer;
};
