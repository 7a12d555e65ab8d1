#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "ManualTicks.h"
#include "SpinScene.h"
#include "TestRegistry.h"
#include "anim/FloatAnimation.h"
#include "scene/Control3D.h"

namespace {

// Camera Z of the approach at t seconds: -38 + (23 / 3) * t.
float ApproachZ(double t) { return static_cast<float>(-38.0 + 23.0 * t / 3.0); }

// The angle of the turn from one orientation to the other, in degrees, computed in double.
double DegreesApart(const QQuaternion& a, const QQuaternion& b) {
  const double dot = double(a.scalar()) * b.scalar() + double(a.x()) * b.x() +
                     double(a.y()) * b.y() + double(a.z()) * b.z();
  const double norms = std::sqrt(double(a.lengthSquared()) * double(b.lengthSquared()));
  return 2 * std::acos(std::min(1.0, std::fabs(dot) / norms)) * 180 / std::numbers::pi;
}

}  // namespace

class SceneAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void startsBothAnimations();
  void spinAngle_data();
  void spinAngle();
  void offAndOnAtOnceChangesNothing();
  void cameraApproach_data();
  void cameraApproach();
  void zoomStep_data();
  void zoomStep();
  void otherSceneWritesLeaveTheAnimationsAlone();
  void spinCycleEndDropsTheRestOfTheTick();
  void oneRedrawPerRunningAnimationPerTick();
  void stillSceneWakesNothing();
};

void SceneAnimationTest::startsBothAnimations() {
  TSpinScene scene;
  QVERIFY(scene.FloatAnimation1->Enabled());
  QVERIFY(scene.FloatAnimation1->Running());
  QCOMPARE(scene.FloatAnimation1->StartValue, 0.f);
  QCOMPARE(scene.FloatAnimation1->StopValue, -360.f);
  QCOMPARE(scene.Camera1->Children().size(), 1u);
  QCOMPARE(scene.Clock.RunningAnimations().size(), 2u);
  QCOMPARE(scene.CameraZ(), -38.f);
  QCOMPARE(scene.Angle(), 0.f);
}

void SceneAnimationTest::spinAngle_data() {
  // Auto-rotate switched off at `offAt` and on again at `onAt` seconds (-1: never).
  QTest::addColumn<double>("offAt");
  QTest::addColumn<double>("onAt");
  QTest::addColumn<double>("checkAt");
  QTest::addColumn<float>("angle");
  QTest::newRow("60 s, never stopped: -180 reads 180") << -1.0 << -1.0 << 60.0 << 180.f;
  QTest::newRow("off at 30 s: -90 reads 270") << 30.0 << -1.0 << 30.0 << 270.f;
  QTest::newRow("stays while off") << 30.0 << -1.0 << 39.0 << 270.f;
  QTest::newRow("on 10 s later resumes from 270") << 30.0 << 40.0 << 40.0 << 270.f;
  QTest::newRow("30 s after the resume") << 30.0 << 40.0 << 70.0 << 180.f;
  QTest::newRow("120 s after the resume: one turn") << 30.0 << 40.0 << 160.0 << 270.f;
  QTest::newRow("goes on without a jump") << 30.0 << 40.0 << 165.0 << 255.f;
  QTest::newRow("second cycle, never stopped") << -1.0 << -1.0 << 150.0 << 270.f;
}

void SceneAnimationTest::spinAngle() {
  QFETCH(double, offAt);
  QFETCH(double, onAt);
  QFETCH(double, checkAt);
  QFETCH(float, angle);
  TSpinScene scene;
  if (offAt >= 0) {
    scene.Time.AdvanceTo(offAt);
    scene.FloatAnimation1->StopAtCurrent();
  }
  if (onAt >= 0) {
    scene.Time.AdvanceTo(onAt);
    scene.FloatAnimation1->Start();
  }
  scene.Time.AdvanceTo(checkAt);
  QCOMPARE(scene.Angle(), angle);
}

void SceneAnimationTest::offAndOnAtOnceChangesNothing() {
  TSpinScene reference;
  TSpinScene toggled;
  reference.Time.AdvanceTo(30);
  toggled.Time.AdvanceTo(30);
  const int redraws = toggled.Redraws;
  toggled.FloatAnimation1->StopAtCurrent();
  toggled.FloatAnimation1->Start();
  QCOMPARE(toggled.Redraws, redraws);

  for (double t : {30.5, 60.0, 150.0}) {
    reference.Time.AdvanceTo(t);
    toggled.Time.AdvanceTo(t);
    QCOMPARE(toggled.Angle(), reference.Angle());
    // Both orientations are sums of many small turns in single precision, which wander
    // apart by about 0.01 degrees over a cycle; a visible change is far larger.
    const double apart = DegreesApart(toggled.Sphere1->RotationAngle.Orientation(),
                                      reference.Sphere1->RotationAngle.Orientation());
    QVERIFY2(apart < 0.05, qPrintable(QString::number(apart)));
  }
}

void SceneAnimationTest::cameraApproach_data() {
  QTest::addColumn<int>("ms");
  QTest::addColumn<float>("z");
  QTest::addColumn<int>("animationChildren");
  QTest::newRow("start") << 0 << -38.f << 1;
  QTest::newRow("1 s: -30.333") << 1000 << ApproachZ(1) << 1;
  QTest::newRow("2 s: -22.667") << 2000 << ApproachZ(2) << 1;
  QTest::newRow("last tick before 3 s") << 2990 << ApproachZ(2.99) << 1;
  QTest::newRow("the tick reaching 3 s ends it") << 3000 << -15.f << 0;
  QTest::newRow("later") << 10000 << -15.f << 0;
}

void SceneAnimationTest::cameraApproach() {
  QFETCH(int, ms);
  QFETCH(float, z);
  QFETCH(int, animationChildren);
  TSpinScene scene;
  scene.Time.AdvanceToMs(ms);
  QCOMPARE(scene.CameraZ(), z);
  if (z == -15.f) QVERIFY(scene.CameraZ() == -15.f);
  QCOMPARE(int(scene.Camera1->Children().size()), animationChildren);
}

void SceneAnimationTest::zoomStep_data() {
  QTest::addColumn<int>("zoomAtMs");
  QTest::addColumn<float>("zoomZ");
  QTest::addColumn<int>("checkAtMs");
  QTest::addColumn<float>("z");
  QTest::newRow("during the approach: overwritten at the next tick")
      << 1505 << -20.f << 1510 << ApproachZ(1.51);
  QTest::newRow("after the approach: kept") << 3500 << -12.f << 8000 << -12.f;
}

void SceneAnimationTest::zoomStep() {
  QFETCH(int, zoomAtMs);
  QFETCH(float, zoomZ);
  QFETCH(int, checkAtMs);
  QFETCH(float, z);
  TSpinScene scene;
  scene.Time.AdvanceToMs(zoomAtMs);
  scene.Camera1->Position.SetZ(zoomZ);
  scene.Time.AdvanceToMs(checkAtMs);
  QCOMPARE(scene.CameraZ(), z);
}

void SceneAnimationTest::otherSceneWritesLeaveTheAnimationsAlone() {
  // What a change of body writes: the view rig's rotation and the ring's visibility.
  TSpinScene scene;
  scene.Time.AdvanceTo(1.5);
  TFmxObject* approach = scene.Camera1->Children().front();
  scene.Dummy1->RotationAngle.SetX(0);
  scene.Dummy1->RotationAngle.SetY(0);
  scene.Dummy1->RotationAngle.SetZ(0);
  scene.Disk1->SetVisible(false);
  scene.Disk1->SetVisible(true);
  scene.Dummy1->RotationAngle.SetX(-5);

  scene.Time.AdvanceTo(2);
  QCOMPARE(scene.CameraZ(), ApproachZ(2));
  QCOMPARE(scene.Camera1->Children().front(), approach);
  QCOMPARE(scene.Angle(), 354.f);
  QCOMPARE(scene.FloatAnimation1->StartValue, 0.f);
  QCOMPARE(scene.FloatAnimation1->ElapsedTime(), 2.0);
}

void SceneAnimationTest::spinCycleEndDropsTheRestOfTheTick() {
  // The spin alone, on a clock ticked by hand at irregular moments.
  TManualTicks ticks;
  TControl3D sphere(QStringLiteral("Sphere1"));
  auto* spin = sphere.AddChild(std::make_unique<TFloatAnimation>(QString(), ticks.Clock));
  spin->PropertyName = QStringLiteral("RotationAngle.Y");
  spin->StopValue = -360;
  spin->Duration = 120;
  spin->Loop = true;
  spin->StartFromCurrent = true;
  spin->SetEnabled(true);

  ticks.TickAt(100);
  QCOMPARE(sphere.RotationAngle.Y(), 60.f);
  // 120.5 s: the cycle ends with the start value; the 0.5 s beyond it are dropped.
  ticks.TickAt(120.5);
  QCOMPARE(sphere.RotationAngle.Y(), 0.f);
  QCOMPARE(spin->ElapsedTime(), 0.0);
  // So the spin is now 0.5 s behind: at 121.5 s it has turned 3 degrees, not 4.5.
  ticks.TickAt(121.5);
  QCOMPARE(sphere.RotationAngle.Y(), 357.f);
}

void SceneAnimationTest::oneRedrawPerRunningAnimationPerTick() {
  TSpinScene scene;
  scene.Redraws = 0;
  scene.Time.AdvanceToMs(1000);
  QCOMPARE(scene.Redraws, 2 * 100);

  scene.Time.AdvanceToMs(5000);
  scene.Redraws = 0;
  scene.Time.AdvanceToMs(6000);
  QCOMPARE(scene.Redraws, 100);
}

void SceneAnimationTest::stillSceneWakesNothing() {
  TSpinScene scene;
  scene.Time.AdvanceTo(5);
  scene.FloatAnimation1->StopAtCurrent();
  QVERIFY(scene.Clock.RunningAnimations().empty());
  QVERIFY(!scene.Clock.TimerActive());
  const long long wakeUps = scene.Clock.WakeUps();
  const int redraws = scene.Redraws;

  scene.Time.Advance(10);
  QCOMPARE(scene.Clock.WakeUps(), wakeUps);
  QCOMPARE(scene.Redraws, redraws);
}

HELIORA_TEST_CLASS(SceneAnimationTest)

#include "SceneAnimationTest.moc"
