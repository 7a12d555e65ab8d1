#include "anim/VirtualAnimationTime.h"

#include <cmath>
#include <memory>

// A timer whose timeouts fall due at moments of virtual time.
class TVirtualTimer : public TAnimationTimer {
 public:
  explicit TVirtualTimer(const long long& nowMs) : FNowMs(nowMs) {}

  void Start(int intervalMs) override {
    FIntervalMs = intervalMs;
    FDueMs = FNowMs + intervalMs;
    FActive = true;
  }
  void Stop() override { FActive = false; }
  bool IsActive() const override { return FActive; }

  bool DueBy(long long ms) const { return FActive && FDueMs <= ms; }
  long long DueMs() const { return FDueMs; }
  void Fire() {
    FDueMs += FIntervalMs;
    Timeout();
  }

 private:
  const long long& FNowMs;
  long long FDueMs = 0;
  int FIntervalMs = 0;
  bool FActive = false;
};

TVirtualAnimationTime::TVirtualAnimationTime(TAnimationClock& clock) : FClock(clock) {
  auto timer = std::make_unique<TVirtualTimer>(FNowMs);
  FTimer = timer.get();
  FClock.SetTimeSource([this] { return Now(); });
  FClock.SetTimer(std::move(timer));
}

TVirtualAnimationTime::~TVirtualAnimationTime() {
  FClock.SetTimer(nullptr);
  FClock.SetTimeSource(nullptr);
}

void TVirtualAnimationTime::AdvanceToMs(long long ms) {
  while (FTimer->DueBy(ms)) {
    FNowMs = FTimer->DueMs();
    FTimer->Fire();
  }
  if (ms > FNowMs) FNowMs = ms;
}

void TVirtualAnimationTime::AdvanceTo(double seconds) { AdvanceToMs(std::llround(seconds * 1000)); }

void TVirtualAnimationTime::Advance(double seconds) { AdvanceMs(std::llround(seconds * 1000)); }
