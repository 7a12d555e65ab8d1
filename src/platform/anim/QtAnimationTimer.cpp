#include "anim/QtAnimationTimer.h"

TQtAnimationTimer::TQtAnimationTimer() {
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Timeout(); });
}

void TQtAnimationTimer::Start(int intervalMs) { FTimer.start(intervalMs); }

void TQtAnimationTimer::Stop() { FTimer.stop(); }

bool TQtAnimationTimer::IsActive() const { return FTimer.isActive(); }
