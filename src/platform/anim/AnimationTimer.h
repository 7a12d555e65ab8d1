#pragma once

#include <functional>

// What wakes the animation clock: a repeating timer on the user-interface thread. The clock
// owns its timer and gives it the function to call at each timeout. Tests put in a timer
// whose time they move themselves (TVirtualAnimationTime).
class TAnimationTimer {
 public:
  virtual ~TAnimationTimer() = default;

  void SetTimeoutHandler(std::function<void()> handler) { FTimeout = std::move(handler); }

  // Times out every intervalMs milliseconds until stopped; starting a running timer restarts it.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;

 protected:
  void Timeout() {
    if (FTimeout) FTimeout();
  }

 private:
  std::function<void()> FTimeout;
};
