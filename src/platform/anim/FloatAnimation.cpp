#include "anim/FloatAnimation.h"

#include <cmath>

namespace {
// Cycles shorter than this, in seconds, are not animated.
constexpr float kShortestDuration = 0.001f;
}  // namespace

TFloatAnimation::TFloatAnimation(QString name, TAnimationClock& clock)
    : TFmxObject(std::move(name)), FClock(clock) {}

TFloatAnimation::~TFloatAnimation() { FClock.Forget(*this); }

float TFloatAnimation::ValueAt(double elapsed) const {
  if (std::fabs(Duration) < kShortestDuration) return StopValue;
  // In double, so that the end of a cycle gives StopValue exactly.
  const double start = StartValue;
  return static_cast<float>(start + (StopValue - start) * elapsed / Duration);
}

void TFloatAnimation::SetEnabled(bool enabled) {
  if (FEnabled == enabled) return;
  FEnabled = enabled;
  if (enabled) {
    Start();
  } else {
    StopAtCurrent();
  }
}

void TFloatAnimation::Start() {
  TFloatProperty property = Parent() ? Parent()->FindFloatProperty(PropertyName) : TFloatProperty();
  if (!property) return;
  FProperty = std::move(property);

  if (std::fabs(Duration) < kShortestDuration) {
    Halt();
    FProperty.Set(StopValue);
    Ended();
    return;
  }
  FRunning = true;
  FElapsed = 0;
  if (StartFromCurrent) TakeStartFromCurrent();
  FProperty.Set(StartValue);
  FClock.Add(*this);
  FEnabled = true;
}

void TFloatAnimation::TakeStartFromCurrent() {
  const float current = FProperty.Get();
  if (Loop) StopValue = current + (StopValue - StartValue);
  StartValue = current;
}

void TFloatAnimation::StopAtCurrent() {
  if (!FRunning) return;
  Halt();
  FEnabled = false;
  Ended();
}

void TFloatAnimation::Stop() {
  if (!FRunning) return;
  Halt();
  FEnabled = false;
  FProperty.Set(StopValue);
  Ended();
}

void TFloatAnimation::Halt() {
  FClock.Remove(*this);
  FElapsed = Duration;
  FRunning = false;
}

void TFloatAnimation::Advance(double delta) {
  FElapsed += delta;
  if (FElapsed >= Duration) {
    if (Loop) {
      // A new cycle begins; the rest of delta is dropped.
      FElapsed = 0;
    } else {
      FElapsed = Duration;
      FRunning = false;
    }
  }
  FProperty.Set(ValueAt(FElapsed));
  if (FRunning) return;
  FClock.Remove(*this);
  Ended();
}

void TFloatAnimation::Ended() {
  if (FTemporary) FClock.Discard(*this);
}
