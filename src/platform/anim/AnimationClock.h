#pragma once

#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <vector>

#include "anim/AnimationTimer.h"

class TFloatAnimation;

// The one clock that drives all running property animations. Its timer repeats on the
// user-interface thread while at least one animation runs and is stopped while none does.
// Each tick advances the running animations by the time since the previous tick, the most
// recently started first. Times are in seconds of a monotonic clock. The clock must outlive
// the animations that use it.
class TAnimationClock {
 public:
  // The platform's animation frame rate, in ticks per second.
  static constexpr int kFrameRate = 60;

  explicit TAnimationClock(int frameRate = kFrameRate);
  ~TAnimationClock();
  TAnimationClock(const TAnimationClock&) = delete;
  TAnimationClock& operator=(const TAnimationClock&) = delete;

  // The clock of the program's user-interface thread.
  static TAnimationClock& Default();

  // Timer interval in milliseconds for a frame rate: the rate is limited to 5..100 and the
  // interval is trunc(1000 / rate / 10) * 10, at least 1.
  static int IntervalForRate(int frameRate);
  int Interval() const { return FInterval; }

  // Replaces the monotonic time, in seconds; an empty function brings back the clock's own.
  // The time of the previous tick is taken anew from the new source.
  void SetTimeSource(std::function<double()> seconds);
  // Replaces the timer, which restarts in place of the old one if that was running; null
  // brings back a QTimer.
  void SetTimer(std::unique_ptr<TAnimationTimer> timer);
  double Now() const;

  // One tick: advances every running animation by the time since the previous tick.
  void Tick();

  bool TimerActive() const { return FTimer->IsActive(); }
  // How many times the timer has fired since the clock was made.
  long long WakeUps() const { return FWakeUps; }
  // The running animations, in the order in which they were started.
  const std::vector<TFloatAnimation*>& RunningAnimations() const { return FRunning; }

 private:
  friend class TFloatAnimation;

  // Puts a started animation on the list unless it is there; wakes the clock when idle.
  void Add(TFloatAnimation& animation);
  // Takes an animation off the list; the clock goes idle when the list is empty.
  void Remove(TFloatAnimation& animation);
  // Destroys an ended temporary animation through its parent, after the present tick.
  void Discard(TFloatAnimation& animation);
  // Drops every reference to an animation that is being destroyed.
  void Forget(TFloatAnimation& animation);

  void WakeUp();
  bool IsRunning(const TFloatAnimation* animation) const;
  void DiscardEnded();

  int FInterval;
  QElapsedTimer FMonotonic;
  std::function<double()> FTimeSource;
  std::unique_ptr<TAnimationTimer> FTimer;
  double FPreviousTick = 0;
  long long FWakeUps = 0;
  bool FWalking = false;
  std::vector<TFloatAnimation*> FRunning;
  std::vector<TFloatAnimation*> FEnded;
};
