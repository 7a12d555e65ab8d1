#include "anim/AnimationClock.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "anim/FloatAnimation.h"
#include "anim/QtAnimationTimer.h"

namespace {

void Erase(std::vector<TFloatAnimation*>& list, const TFloatAnimation* animation) {
  list.erase(std::remove(list.begin(), list.end(), animation), list.end());
}

}  // namespace

TAnimationClock::TAnimationClock(int frameRate)
    : FInterval(IntervalForRate(frameRate)), FTimer(std::make_unique<TQtAnimationTimer>()) {
  FMonotonic.start();
  FTimer->SetTimeoutHandler([this] { WakeUp(); });
}

TAnimationClock::~TAnimationClock() = default;

TAnimationClock& TAnimationClock::Default() {
  static TAnimationClock clock;
  return clock;
}

int TAnimationClock::IntervalForRate(int frameRate) {
  const int rate = std::clamp(frameRate, 5, 100);
  const int interval = static_cast<int>(std::trunc(1000.0 / rate / 10.0)) * 10;
  return std::max(interval, 1);
}

void TAnimationClock::SetTimeSource(std::function<double()> seconds) {
  FTimeSource = std::move(seconds);
  FPreviousTick = Now();
}

void TAnimationClock::SetTimer(std::unique_ptr<TAnimationTimer> timer) {
  if (!timer) timer = std::make_unique<TQtAnimationTimer>();
  const bool active = FTimer->IsActive();
  FTimer->Stop();
  FTimer = std::move(timer);
  FTimer->SetTimeoutHandler([this] { WakeUp(); });
  if (active) FTimer->Start(FInterval);
}

double TAnimationClock::Now() const {
  return FTimeSource ? FTimeSource() : FMonotonic.nsecsElapsed() / 1e9;
}

void TAnimationClock::WakeUp() {
  ++FWakeUps;
  Tick();
}

bool TAnimationClock::IsRunning(const TFloatAnimation* animation) const {
  return std::find(FRunning.begin(), FRunning.end(), animation) != FRunning.end();
}

void TAnimationClock::Tick() {
  const double now = Now();
  const double delta = now - FPreviousTick;
  FPreviousTick = now;
  if (delta <= 0) return;

  // Animations may end (and leave the list) while it is walked, so walk a copy and skip
  // those that are no longer running when their turn comes.
  const std::vector<TFloatAnimation*> walked = FRunning;
  FWalking = true;
  for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
    if (IsRunning(*it)) (*it)->Advance(delta);
  }
  FWalking = false;
  DiscardEnded();
}

void TAnimationClock::Add(TFloatAnimation& animation) {
  if (IsRunning(&animation)) return;
  if (FRunning.empty()) {
    // Time during which nothing ran is never counted.
    FPreviousTick = Now();
    FTimer->Start(FInterval);
  }
  FRunning.push_back(&animation);
}

void TAnimationClock::Remove(TFloatAnimation& animation) {
  if (!IsRunning(&animation)) return;
  Erase(FRunning, &animation);
  if (FRunning.empty()) FTimer->Stop();
}

void TAnimationClock::Discard(TFloatAnimation& animation) {
  FEnded.push_back(&animation);
  if (!FWalking) DiscardEnded();
}

void TAnimationClock::Forget(TFloatAnimation& animation) {
  Remove(animation);
  Erase(FEnded, &animation);
}

void TAnimationClock::DiscardEnded() {
  const std::vector<TFloatAnimation*> ended = std::move(FEnded);
  FEnded.clear();
  for (TFloatAnimation* animation : ended) {
    if (TFmxObject* parent = animation->Parent()) parent->RemoveChild(animation);
  }
}
