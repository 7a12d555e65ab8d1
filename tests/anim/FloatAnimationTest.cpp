#include <QtTest>
#include <memory>

#include "ManualTicks.h"
#include "Recorder.h"
#include "TestRegistry.h"
#include "anim/FloatAnimation.h"
#include "scene/Control3D.h"

namespace {

// A recorder with one property "value" at `initial` and one animation of it.
struct TOneAnimation {
  TOneAnimation(TAnimationClock& clock, float initial) {
    Element.Values[QStringLiteral("value")] = initial;
    Animation = Element.AddChild(std::make_unique<TFloatAnimation>(QString(), clock));
    Animation->PropertyName = QStringLiteral("Value");
  }
  float Value() { return Element.Values[QStringLiteral("value")]; }

  TRecorder Element;
  TFloatAnimation* Animation = nullptr;
};

}  // namespace

class FloatAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void advance_data();
  void advance();
  void startFromCurrent_data();
  void startFromCurrent();
  void unresolvedPathDoesNothing_data();
  void unresolvedPathDoesNothing();
  void tinyDurationJumpsToStopValue_data();
  void tinyDurationJumpsToStopValue();
  void enabledStartsOnceAndStopsAtCurrent();
  void stopWritesStopValue();
};

void FloatAnimationTest::advance_data() {
  QTest::addColumn<bool>("loop");
  QTest::addColumn<float>("start");
  QTest::addColumn<float>("stop");
  QTest::addColumn<float>("duration");
  QTest::addColumn<QList<double>>("ticks");
  QTest::addColumn<QList<float>>("values");
  QTest::addColumn<double>("elapsed");
  QTest::addColumn<bool>("running");
  using D = QList<double>;
  using F = QList<float>;
  QTest::newRow("halfway") << false << 0.f << 10.f << 2.f << D{1} << F{5} << 1.0 << true;
  QTest::newRow("downwards") << false << 10.f << -10.f << 1.f << D{0.25} << F{5} << 0.25 << true;
  QTest::newRow("slow ticks are coarser, not slower")
      << false << 0.f << 10.f << 4.f << D{0.5, 3.5} << F{1.25, 8.75} << 3.5 << true;
  QTest::newRow("end writes the stop value and ends")
      << false << 0.f << 10.f << 2.f << D{1, 2.5} << F{5, 10} << 2.0 << false;
  QTest::newRow("end exactly at the duration")
      << false << 0.f << 10.f << 2.f << D{2} << F{10} << 2.0 << false;
  QTest::newRow("cycle end writes the start value and drops the rest")
      << true << 0.f << 10.f << 2.f << D{1.5, 2.5, 3} << F{7.5, 0, 2.5} << 0.5 << true;
  QTest::newRow("cycle end exactly at the duration")
      << true << 0.f << 10.f << 2.f << D{2, 2.5} << F{0, 2.5} << 0.5 << true;
  QTest::newRow("a tick longer than a cycle ends only that cycle")
      << true << 0.f << 10.f << 2.f << D{5, 6} << F{0, 5} << 1.0 << true;
}

void FloatAnimationTest::advance() {
  QFETCH(bool, loop);
  QFETCH(float, start);
  QFETCH(float, stop);
  QFETCH(float, duration);
  QFETCH(QList<double>, ticks);
  QFETCH(QList<float>, values);
  QFETCH(double, elapsed);
  QFETCH(bool, running);
  TManualTicks clock;
  TOneAnimation one(clock.Clock, -99);
  one.Animation->Loop = loop;
  one.Animation->StartValue = start;
  one.Animation->StopValue = stop;
  one.Animation->Duration = duration;

  one.Animation->Start();
  QCOMPARE(one.Value(), start);
  for (int i = 0; i < ticks.size(); ++i) {
    clock.TickAt(ticks[i]);
    QCOMPARE(one.Value(), values[i]);
  }
  QCOMPARE(one.Animation->ElapsedTime(), elapsed);
  QCOMPARE(one.Animation->Running(), running);
  QCOMPARE(clock.Clock.RunningAnimations().size(), running ? 1u : 0u);
  QCOMPARE(clock.Clock.TimerActive(), running);
}

void FloatAnimationTest::startFromCurrent_data() {
  QTest::addColumn<bool>("loop");
  QTest::addColumn<float>("current");
  QTest::addColumn<float>("startValue");
  QTest::addColumn<float>("stopValue");
  // A looping cycle moves whole, so that it still ends where the next one begins.
  QTest::newRow("looping, from 0") << true << 0.f << 0.f << -360.f;
  QTest::newRow("looping, from 270") << true << 270.f << 270.f << -90.f;
  // A single run keeps its goal.
  QTest::newRow("single run") << false << -38.f << -38.f << -360.f;
}

void FloatAnimationTest::startFromCurrent() {
  QFETCH(bool, loop);
  QFETCH(float, current);
  QFETCH(float, startValue);
  QFETCH(float, stopValue);
  TManualTicks clock;
  TOneAnimation one(clock.Clock, current);
  one.Animation->Loop = loop;
  one.Animation->StartFromCurrent = true;
  one.Animation->StartValue = 0;
  one.Animation->StopValue = -360;
  one.Animation->Duration = 120;

  one.Animation->Start();
  QCOMPARE(one.Animation->StartValue, startValue);
  QCOMPARE(one.Animation->StopValue, stopValue);
  QCOMPARE(one.Value(), current);
  clock.TickAt(30);
  QCOMPARE(one.Value(), startValue + (stopValue - startValue) / 4);
}

void FloatAnimationTest::unresolvedPathDoesNothing_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("hasParent");
  QTest::newRow("unknown component") << "Position.W" << true;
  QTest::newRow("group only") << "Position" << true;
  QTest::newRow("unknown group") << "Colour.Z" << true;
  QTest::newRow("too deep") << "Position.Z.X" << true;
  QTest::newRow("empty") << "" << true;
  QTest::newRow("no parent") << "Position.Z" << false;
}

void FloatAnimationTest::unresolvedPathDoesNothing() {
  QFETCH(QString, path);
  QFETCH(bool, hasParent);
  TManualTicks clock;
  TControl3D element;
  element.Position.SetZ(7);
  auto owned = std::make_unique<TFloatAnimation>(QString(), clock.Clock);
  TFloatAnimation* animation = hasParent ? element.AddChild(std::move(owned)) : owned.get();
  animation->PropertyName = path;
  animation->StopValue = 1;
  animation->Duration = 1;

  animation->Start();
  QVERIFY(!animation->Running());
  QVERIFY(!animation->Enabled());
  QVERIFY(!clock.Clock.TimerActive());
  QCOMPARE(element.Position.Z(), 7.f);

  // Turning it on is recorded, though nothing runs.
  animation->SetEnabled(true);
  QVERIFY(animation->Enabled());
  QVERIFY(!animation->Running());
  QVERIFY(clock.Clock.RunningAnimations().empty());
}

void FloatAnimationTest::tinyDurationJumpsToStopValue_data() {
  QTest::addColumn<float>("duration");
  QTest::addColumn<bool>("runs");
  QTest::newRow("zero") << 0.f << false;
  QTest::newRow("just under 0.001") << 0.00099f << false;
  QTest::newRow("negative, just under 0.001") << -0.00099f << false;
  QTest::newRow("0.001 runs") << 0.001f << true;
}

void FloatAnimationTest::tinyDurationJumpsToStopValue() {
  QFETCH(float, duration);
  QFETCH(bool, runs);
  TManualTicks clock;
  TOneAnimation one(clock.Clock, 3);
  one.Animation->StartValue = 0;
  one.Animation->StopValue = 10;
  one.Animation->Duration = duration;

  one.Animation->Start();
  QCOMPARE(one.Animation->Running(), runs);
  QCOMPARE(clock.Clock.TimerActive(), runs);
  QCOMPARE(one.Value(), runs ? 0.f : 10.f);
}

void FloatAnimationTest::enabledStartsOnceAndStopsAtCurrent() {
  TManualTicks clock;
  TOneAnimation one(clock.Clock, 0);
  one.Animation->StopValue = 10;
  one.Animation->Duration = 10;
  QVERIFY(!one.Animation->Enabled());

  one.Animation->SetEnabled(true);
  QVERIFY(one.Animation->Running());
  clock.TickAt(2);
  one.Animation->SetEnabled(true);
  QCOMPARE(one.Animation->ElapsedTime(), 2.0);
  QCOMPARE(one.Value(), 2.f);

  one.Element.Writes.clear();
  one.Animation->SetEnabled(false);
  QVERIFY(!one.Animation->Running());
  QVERIFY(one.Element.Writes.isEmpty());
  QCOMPARE(one.Animation->ElapsedTime(), 10.0);
  clock.TickAt(3);
  QCOMPARE(one.Value(), 2.f);

  // StopAtCurrent turns Enabled off, so turning it on starts again.
  one.Animation->SetEnabled(true);
  one.Animation->StopAtCurrent();
  QVERIFY(!one.Animation->Enabled());
}

void FloatAnimationTest::stopWritesStopValue() {
  TManualTicks clock;
  TOneAnimation one(clock.Clock, 0);
  one.Animation->StopValue = 10;
  one.Animation->Duration = 10;
  one.Animation->Start();
  clock.TickAt(2);

  one.Animation->Stop();
  QCOMPARE(one.Value(), 10.f);
  QVERIFY(!one.Animation->Running());
  QVERIFY(!one.Animation->Enabled());
  QVERIFY(!clock.Clock.TimerActive());

  // Stopping an animation that does not run writes nothing.
  one.Element.Writes.clear();
  one.Animation->Stop();
  one.Animation->StopAtCurrent();
  QVERIFY(one.Element.Writes.isEmpty());
}

HELIORA_TEST_CLASS(FloatAnimationTest)

#include "FloatAnimationTest.moc"
