#pragma once

#include <QString>

#include "anim/AnimationClock.h"
#include "anim/AnimationType.h"
#include "scene/FmxObject.h"

// Moves one float property of its parent element along a straight line in time, driven by
// an animation clock. Times are in seconds, values single precision. The value at elapsed
// time t of a cycle is StartValue + (StopValue - StartValue) * t / Duration.
class TFloatAnimation : public TFmxObject {
 public:
  explicit TFloatAnimation(QString name = {}, TAnimationClock& clock = TAnimationClock::Default());
  ~TFloatAnimation() override;

  // Dotted path of the property from the parent element ("RotationAngle.Y", "position.z"),
  // names compared without regard to case.
  QString PropertyName;
  float StartValue = 0;
  float StopValue = 0;
  // Length of one cycle; under 0.001 in magnitude a start jumps straight to StopValue.
  float Duration = 0.2f;
  // Starts a new cycle when one ends.
  bool Loop = false;
  // At each start, takes the property's present value as StartValue. A looping animation
  // moves its whole cycle there (StopValue keeps its distance from StartValue), so that the
  // cycle still ends where the next one begins; a non-looping one keeps StopValue as its goal.
  bool StartFromCurrent = false;
  TAnimationType AnimationType = TAnimationType::In;
  TInterpolationType Interpolation = TInterpolationType::Linear;

  bool Enabled() const { return FEnabled; }
  // Turning it on starts the animation; turning it off stops it where it is.
  void SetEnabled(bool enabled);
  // Whether the clock advances it.
  bool Running() const { return FRunning; }
  // Time since the start of the present cycle, 0 to Duration.
  double ElapsedTime() const { return FElapsed; }
  float ValueAt(double elapsed) const;
  TAnimationClock& Clock() const { return FClock; }

  // Starts a cycle at StartValue (restarts a running one). Does nothing when PropertyName
  // names no property of the parent.
  void Start();
  // Stops a running animation, leaving the property at the value of the last tick.
  void StopAtCurrent();
  // Stops a running animation at its end, writing StopValue.
  void Stop();

 private:
  friend class TAnimationClock;
  friend void AnimateFloat(TFmxObject& element, const QString& path, float target, float duration,
                           TAnimationType type, TInterpolationType interpolation,
                           TAnimationClock& clock);

  // One step of the clock: moves the elapsed time on by delta and writes the value.
  void Advance(double delta);
  void TakeStartFromCurrent();
  // Leaves the clock at the end of the cycle, without writing.
  void Halt();
  // A temporary animation is discarded once it has ended; nothing may touch it afterwards.
  void Ended();

  TAnimationClock& FClock;
  TFloatProperty FProperty;
  // In double: in single precision 300 steps of 10 ms add up to 2.9999976 s, and a 3 s
  // cycle would end a tick late.
  double FElapsed = 0;
  bool FEnabled = false;
  bool FRunning = false;
  bool FTemporary = false;
};
