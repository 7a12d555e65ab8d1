#pragma once

#include "anim/AnimationClock.h"
#include "anim/VirtualAnimationTime.h"

// A clock ticked by hand at chosen moments (seconds); its timer never fires by itself.
struct TManualTicks {
  TAnimationClock Clock;
  TVirtualAnimationTime Inert{Clock};  // only for its timer, which is never advanced
  double NowSeconds = 0;

  TManualTicks() {
    Clock.SetTimeSource([this] { return NowSeconds; });
  }
  void TickAt(double seconds) {
    NowSeconds = seconds;
    Clock.Tick();
  }
};
