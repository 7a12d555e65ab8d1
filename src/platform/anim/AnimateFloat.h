#pragma once

#include <QString>

#include "anim/AnimationClock.h"
#include "anim/AnimationType.h"
#include "anim/FloatAnimation.h"
#include "scene/FmxObject.h"

// Animates the float property at path (from element) from its present value to target over
// duration seconds. Running animations of the same path among element's children, compared
// without regard to case, first end at their stop values. The animation is a temporary
// child of element, discarded after the tick in which it ends. Nothing happens beyond that
// first step when the path names no property.
void AnimateFloat(TFmxObject& element, const QString& path, float target, float duration,
                  TAnimationType type = TAnimationType::In,
                  TInterpolationType interpolation = TInterpolationType::Linear,
                  TAnimationClock& clock = TAnimationClock::Default());
