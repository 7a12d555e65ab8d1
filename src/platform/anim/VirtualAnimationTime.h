#pragma once

#include "anim/AnimationClock.h"

class TVirtualTimer;

// Time that moves only when told, for tests and benchmarks that must not depend on the
// speed of the machine. Installed on a clock, it stands in for the clock's monotonic time
// and for its timer: while the timer runs it fires at each of its intervals that passes, at
// that very moment; while it is stopped nothing fires. Time is counted in whole milliseconds
// from 0. The clock must outlive this object, which gives the clock back its own time and
// timer when destroyed.
class TVirtualAnimationTime {
 public:
  explicit TVirtualAnimationTime(TAnimationClock& clock = TAnimationClock::Default());
  ~TVirtualAnimationTime();
  TVirtualAnimationTime(const TVirtualAnimationTime&) = delete;
  TVirtualAnimationTime& operator=(const TVirtualAnimationTime&) = delete;

  long long NowMs() const { return FNowMs; }
  double Now() const { return FNowMs / 1000.0; }

  // Moves time on to the given moment (never back), firing the timer on the way.
  void AdvanceToMs(long long ms);
  void AdvanceMs(long long ms) { AdvanceToMs(FNowMs + ms); }
  // The same in seconds, rounded to whole milliseconds.
  void AdvanceTo(double seconds);
  void Advance(double seconds);

 private:
  TAnimationClock& FClock;
  TVirtualTimer* FTimer;  // owned by the clock
  long long FNowMs = 0;
};
