#include <QtTest>
#include <memory>

#include "ManualTicks.h"
#include "Recorder.h"
#include "TestRegistry.h"
#include "anim/AnimateFloat.h"
#include "anim/FloatAnimation.h"
#include "scene/Control3D.h"

namespace {

TFloatAnimation* AddAnimation(TFmxObject& element, TAnimationClock& clock, const QString& path) {
  auto* animation = element.AddChild(std::make_unique<TFloatAnimation>(QString(), clock));
  animation->PropertyName = path;
  return animation;
}

void Animate(TFmxObject& element, const QString& path, float target, float duration,
             TAnimationClock& clock) {
  AnimateFloat(element, path, target, duration, TAnimationType::In, TInterpolationType::Linear,
               clock);
}

}  // namespace

class AnimateFloatTest : public QObject {
  Q_OBJECT

 private slots:
  void movesFromCurrentToTargetAndIsDiscarded();
  void endsSamePathAnimationsAtTheirStopValues();
  void replacesItsOwnRunningAnimation();
  void discardsOnlyAfterTheTickHasWalkedTheList();
  void unresolvedPathLeavesNoChild();
  void tinyDurationJumpsAndLeavesNoChild();
};

void AnimateFloatTest::movesFromCurrentToTargetAndIsDiscarded() {
  TManualTicks clock;
  TControl3D element;
  element.Position.SetZ(-38);
  Animate(element, QStringLiteral("position.z"), -15, 3, clock.Clock);
  QCOMPARE(element.Children().size(), 1u);
  auto* animation = dynamic_cast<TFloatAnimation*>(element.Children().front());
  QVERIFY(animation);
  QCOMPARE(animation->StartValue, -38.f);
  QCOMPARE(animation->StopValue, -15.f);
  QCOMPARE(animation->Duration, 3.f);
  QVERIFY(animation->StartFromCurrent);
  QVERIFY(!animation->Loop);
  QVERIFY(animation->Running());

  clock.TickAt(1.5);
  QCOMPARE(element.Position.Z(), -26.5f);
  clock.TickAt(3.2);
  QVERIFY(element.Position.Z() == -15.f);
  QVERIFY(element.Children().empty());
  QVERIFY(!clock.Clock.TimerActive());
}

void AnimateFloatTest::endsSamePathAnimationsAtTheirStopValues() {
  TManualTicks clock;
  TControl3D element;
  TFloatAnimation* same = AddAnimation(element, clock.Clock, QStringLiteral("Position.Z"));
  same->StopValue = 100;
  same->Duration = 10;
  same->Loop = true;
  TFloatAnimation* other = AddAnimation(element, clock.Clock, QStringLiteral("Position.X"));
  other->StopValue = 10;
  other->Duration = 10;
  same->Start();
  other->Start();
  clock.TickAt(1);
  QCOMPARE(element.Position.Z(), 10.f);

  Animate(element, QStringLiteral("POSITION.z"), 5, 1, clock.Clock);
  QVERIFY(!same->Running());
  QVERIFY(!same->Enabled());
  QVERIFY(other->Running());
  QCOMPARE(element.Children().size(), 3u);
  // The new animation starts from the stop value that the old one wrote.
  QCOMPARE(element.Position.Z(), 100.f);

  clock.TickAt(1.5);
  QCOMPARE(element.Position.Z(), 52.5f);
  QCOMPARE(element.Position.X(), 1.5f);
  clock.TickAt(2);
  QCOMPARE(element.Position.Z(), 5.f);
  QCOMPARE(element.Children().size(), 2u);
  QVERIFY(other->Running());
}

void AnimateFloatTest::replacesItsOwnRunningAnimation() {
  TManualTicks clock;
  TControl3D element;
  Animate(element, QStringLiteral("Position.Z"), 10, 2, clock.Clock);
  clock.TickAt(1);
  QCOMPARE(element.Position.Z(), 5.f);

  // The first one writes its target and is discarded at once: no tick is walking.
  Animate(element, QStringLiteral("position.z"), 0, 1, clock.Clock);
  QCOMPARE(element.Children().size(), 1u);
  QCOMPARE(dynamic_cast<TFloatAnimation*>(element.Children().front())->StartValue, 10.f);
  QCOMPARE(clock.Clock.RunningAnimations().size(), 1u);
  clock.TickAt(1.5);
  QCOMPARE(element.Position.Z(), 5.f);
}

void AnimateFloatTest::discardsOnlyAfterTheTickHasWalkedTheList() {
  // Two temporary animations end in the same tick. b, the later one, is walked first and
  // ends; when a is walked after it, b must still be there.
  TManualTicks clock;
  TRecorder element;
  element.Values[QStringLiteral("a")] = 0;
  element.Values[QStringLiteral("b")] = 0;
  QList<int> childrenAtWrite;
  element.OnWrite = [&](const QString&) { childrenAtWrite << int(element.Children().size()); };
  Animate(element, QStringLiteral("a"), 1, 1, clock.Clock);
  Animate(element, QStringLiteral("b"), 1, 1, clock.Clock);
  element.Writes.clear();
  childrenAtWrite.clear();

  clock.TickAt(1);
  QCOMPARE(element.Writes, (QStringList{"b", "a"}));
  QCOMPARE(childrenAtWrite, (QList<int>{2, 2}));
  QVERIFY(element.Children().empty());
  QCOMPARE(element.Values[QStringLiteral("a")], 1.f);
  QCOMPARE(element.Values[QStringLiteral("b")], 1.f);
}

void AnimateFloatTest::unresolvedPathLeavesNoChild() {
  TManualTicks clock;
  TControl3D element;
  Animate(element, QStringLiteral("Position.W"), 1, 1, clock.Clock);
  QVERIFY(element.Children().empty());
  QVERIFY(!clock.Clock.TimerActive());
}

void AnimateFloatTest::tinyDurationJumpsAndLeavesNoChild() {
  TManualTicks clock;
  TControl3D element;
  Animate(element, QStringLiteral("Position.Y"), 4, 0, clock.Clock);
  QCOMPARE(element.Position.Y(), 4.f);
  QVERIFY(element.Children().empty());
  QVERIFY(!clock.Clock.TimerActive());
}

HELIORA_TEST_CLASS(AnimateFloatTest)

#include "AnimateFloatTest.moc"
