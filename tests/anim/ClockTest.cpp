#include <QtTest>
#include <memory>

#include "ManualTicks.h"
#include "Recorder.h"
#include "TestRegistry.h"
#include "anim/AnimationClock.h"
#include "anim/FloatAnimation.h"
#include "anim/VirtualAnimationTime.h"

namespace {

// A recorder with the properties a, b and c, each animated 0 -> 1 over 10 s.
struct TThreeAnimations {
  explicit TThreeAnimations(TAnimationClock& clock) {
    for (const char* name : {"a", "b", "c"}) {
      const QString path = QString::fromLatin1(name);
      Element.Values[path] = 0;
      auto* animation = Element.AddChild(std::make_unique<TFloatAnimation>(path, clock));
      animation->PropertyName = path;
      animation->StopValue = 1;
      animation->Duration = 10;
      Animations[path] = animation;
    }
  }
  TRecorder Element;
  std::map<QString, TFloatAnimation*> Animations;
};

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void intervalFollowsFrameRate_data();
  void intervalFollowsFrameRate();
  void idleClockNeverWakes();
  void realTimerRunsOnlyWhileAnimationsRun();
  void tickWithoutTimePassingDoesNothing_data();
  void tickWithoutTimePassingDoesNothing();
  void idleTimeIsNotCounted();
  void mostRecentlyStartedAdvancesFirst_data();
  void mostRecentlyStartedAdvancesFirst();
};

void ClockTest::intervalFollowsFrameRate_data() {
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("intervalMs");
  QTest::newRow("the platform's 60") << 60 << 10;
  QTest::newRow("100, the upper limit") << 100 << 10;
  QTest::newRow("above the limit") << 250 << 10;
  QTest::newRow("51") << 51 << 10;
  QTest::newRow("50") << 50 << 20;
  QTest::newRow("34") << 34 << 20;
  QTest::newRow("33") << 33 << 30;
  QTest::newRow("7") << 7 << 140;
  QTest::newRow("5, the lower limit") << 5 << 200;
  QTest::newRow("below the limit") << 1 << 200;
  QTest::newRow("zero") << 0 << 200;
  QTest::newRow("negative") << -30 << 200;
}

void ClockTest::intervalFollowsFrameRate() {
  QFETCH(int, rate);
  QFETCH(int, intervalMs);
  QCOMPARE(TAnimationClock::IntervalForRate(rate), intervalMs);

  // The clock's timer fires at that interval while an animation runs.
  TAnimationClock clock(rate);
  QCOMPARE(clock.Interval(), intervalMs);
  TVirtualAnimationTime time(clock);
  TThreeAnimations three(clock);
  three.Animations["a"]->Start();
  time.AdvanceMs(1000);
  QCOMPARE(clock.WakeUps(), 1000LL / intervalMs);
}

void ClockTest::idleClockNeverWakes() {
  TAnimationClock clock;
  TVirtualAnimationTime time(clock);
  TThreeAnimations three(clock);
  QVERIFY(!clock.TimerActive());
  time.AdvanceMs(10000);
  QCOMPARE(clock.WakeUps(), 0LL);

  three.Animations["a"]->Start();
  QVERIFY(clock.TimerActive());
  time.AdvanceMs(1000);
  QCOMPARE(clock.WakeUps(), 100LL);
  three.Animations["a"]->StopAtCurrent();
  QVERIFY(!clock.TimerActive());
  QVERIFY(clock.RunningAnimations().empty());
  time.AdvanceMs(10000);
  QCOMPARE(clock.WakeUps(), 100LL);
}

void ClockTest::realTimerRunsOnlyWhileAnimationsRun() {
  // The program's own QTimer, checked for running or not; no time is waited for.
  TAnimationClock clock;
  TThreeAnimations three(clock);
  QVERIFY(!clock.TimerActive());
  three.Animations["a"]->Start();
  three.Animations["b"]->Start();
  QVERIFY(clock.TimerActive());
  three.Animations["a"]->StopAtCurrent();
  QVERIFY(clock.TimerActive());
  three.Animations["b"]->StopAtCurrent();
  QVERIFY(!clock.TimerActive());
  QCOMPARE(clock.WakeUps(), 0LL);
}

void ClockTest::tickWithoutTimePassingDoesNothing_data() {
  QTest::addColumn<double>("secondTick");
  QTest::newRow("same moment") << 1.0;
  QTest::newRow("earlier moment") << 0.5;
}

void ClockTest::tickWithoutTimePassingDoesNothing() {
  QFETCH(double, secondTick);
  TManualTicks ticks;
  TThreeAnimations three(ticks.Clock);
  TFloatAnimation* a = three.Animations["a"];
  a->Start();
  ticks.TickAt(1.0);
  QCOMPARE(three.Element.Values["a"], 0.1f);
  three.Element.Writes.clear();

  ticks.TickAt(secondTick);
  QVERIFY(three.Element.Writes.isEmpty());
  QCOMPARE(a->ElapsedTime(), 1.0);
}

void ClockTest::idleTimeIsNotCounted() {
  TManualTicks ticks;
  TThreeAnimations three(ticks.Clock);
  three.Animations["a"]->Start();
  ticks.TickAt(1.0);
  three.Animations["a"]->StopAtCurrent();

  // Idle from 1 s to 50 s; b starts at 50 s and has run for 1 s at the next tick.
  ticks.NowSeconds = 50;
  three.Animations["b"]->Start();
  ticks.TickAt(51);
  QCOMPARE(three.Animations["b"]->ElapsedTime(), 1.0);
  QCOMPARE(three.Element.Values["b"], 0.1f);
}

void ClockTest::mostRecentlyStartedAdvancesFirst_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QStringList>("writeOrder");
  QTest::newRow("started a, b, c") << QStringList{"+a", "+b", "+c"} << QStringList{"c", "b", "a"};
  QTest::newRow("restarting keeps the place")
      << QStringList{"+a", "+b", "+c", "+a"} << QStringList{"c", "b", "a"};
  QTest::newRow("stopped and started again goes last")
      << QStringList{"+a", "+b", "+c", "-a", "+a"} << QStringList{"a", "c", "b"};
  QTest::newRow("stopped ones are not advanced")
      << QStringList{"+a", "+b", "+c", "-b"} << QStringList{"c", "a"};
}

void ClockTest::mostRecentlyStartedAdvancesFirst() {
  QFETCH(QStringList, steps);
  QFETCH(QStringList, writeOrder);
  TManualTicks ticks;
  TThreeAnimations three(ticks.Clock);
  for (const QString& step : steps) {
    TFloatAnimation* animation = three.Animations[step.mid(1)];
    if (step.startsWith(u'+')) {
      animation->Start();
    } else {
      animation->StopAtCurrent();
    }
  }
  three.Element.Writes.clear();
  ticks.TickAt(1.0);
  QCOMPARE(three.Element.Writes, writeOrder);
}

HELIORA_TEST_CLASS(ClockTest)

#include "ClockTest.moc"
