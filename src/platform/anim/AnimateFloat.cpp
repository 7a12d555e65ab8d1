#include "anim/AnimateFloat.h"

#include <memory>
#include <vector>

namespace {

void StopSamePath(TFmxObject& element, const QString& path) {
  // Stopping may discard a temporary animation, which changes the list of children.
  std::vector<TFloatAnimation*> same;
  for (TFmxObject* child : element.Children()) {
    auto* animation = dynamic_cast<TFloatAnimation*>(child);
    if (animation && animation->PropertyName.compare(path, Qt::CaseInsensitive) == 0) {
      same.push_back(animation);
    }
  }
  for (TFloatAnimation* animation : same) animation->Stop();
}

}  // namespace

void AnimateFloat(TFmxObject& element, const QString& path, float target, float duration,
                  TAnimationType type, TInterpolationType interpolation, TAnimationClock& clock) {
  StopSamePath(element, path);
  // An animation that could never start would stay behind as a child for good.
  if (!element.FindFloatProperty(path)) return;

  auto animation = std::make_unique<TFloatAnimation>(QString(), clock);
  animation->PropertyName = path;
  animation->StopValue = target;
  animation->Duration = duration;
  animation->AnimationType = type;
  animation->Interpolation = interpolation;
  animation->StartFromCurrent = true;
  animation->Loop = false;
  animation->FTemporary = true;
  element.AddChild(std::move(animation))->Start();
}
