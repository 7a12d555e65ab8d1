#include <QTest>

#include "TestRegistry.h"
#include "TestScene.h"

namespace {

// Float comparisons of transformed points: single precision after a few turns.
constexpr float kTolerance = 1e-3f;

enum Axis { X, Y, Z };
struct TAssignment {
  Axis Component;
  float Value;
};
using TAssignments = QList<TAssignment>;

void Apply(TRotationAngle& angle, const TAssignments& assignments) {
  for (const TAssignment& a : assignments) {
    if (a.Component == X) angle.SetX(a.Value);
    if (a.Component == Y) angle.SetY(a.Value);
    if (a.Component == Z) angle.SetZ(a.Value);
  }
}

bool Near(const QVector3D& a, const QVector3D& b, float tolerance = kTolerance) {
  return (a - b).length() <= tolerance;
}

}  // namespace

Q_DECLARE_METATYPE(TAssignments)

class TRotationTests : public QObject {
  Q_OBJECT

 private slots:
  void reduce_data();
  void reduce();
  void cameraFollowsRig_data();
  void cameraFollowsRig();
  void orderMatters();
  void zerosRestoreNoRotation_data();
  void zerosRestoreNoRotation();
  void readings_data();
  void readings();
  void turnsAboutOwnTurnedAxis();
};

void TRotationTests::reduce_data() {
  QTest::addColumn<float>("degrees");
  QTest::addColumn<float>("reduced");
  QTest::newRow("zero") << 0.0f << 0.0f;
  QTest::newRow("minus five") << -5.0f << 355.0f;
  QTest::newRow("full turn") << 360.0f << 0.0f;
  QTest::newRow("minus full turn") << -360.0f << 0.0f;
  QTest::newRow("two turns and five") << 725.0f << 5.0f;
  QTest::newRow("minus two turns and five") << -725.0f << 355.0f;
  // 360 - 1e-6 rounds to 360 in single precision: the reading must still lie below 360.
  QTest::newRow("a hair below zero") << -1e-6f << 0.0f;
}

void TRotationTests::reduce() {
  QFETCH(float, degrees);
  QFETCH(float, reduced);
  QCOMPARE(TRotationAngle::Reduce(degrees), reduced);
}

// The rig carries camera and light: where the camera ends up after turning the rig,
// and the readings of the three components.
void TRotationTests::cameraFollowsRig_data() {
  QTest::addColumn<TAssignments>("assignments");
  QTest::addColumn<QVector3D>("reads");
  QTest::addColumn<QVector3D>("camera");
  QTest::newRow("no rotation") << TAssignments{} << QVector3D(0, 0, 0) << QVector3D(0, 0, -15);
  QTest::newRow("Saturn tilt: -5 on X")
      << TAssignments{{X, -5}} << QVector3D(355, 0, 0) << QVector3D(0, -1.307f, -14.943f);
  QTest::newRow("Uranus tilt: X -10, then Z -97")
      << TAssignments{{X, -10}, {Z, -97}} << QVector3D(350, 0, 263)
      << QVector3D(0, -2.6047f, -14.7721f);
  QTest::newRow("Z -97, then X -10") << TAssignments{{Z, -97}, {X, -10}} << QVector3D(350, 0, 263)
                                     << QVector3D(-2.5853f, 0.3174f, -14.7721f);
  QTest::newRow("+90 on Y takes -Z to +X")
      << TAssignments{{Y, 90}} << QVector3D(0, 90, 0) << QVector3D(-15, 0, 0);
  QTest::newRow("two steps on X add up")
      << TAssignments{{X, 30}, {X, 60}} << QVector3D(60, 0, 0) << QVector3D(0, 12.990f, -7.5f);
}

void TRotationTests::cameraFollowsRig() {
  QFETCH(TAssignments, assignments);
  QFETCH(QVector3D, reads);
  QFETCH(QVector3D, camera);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  Apply(scene.Dummy->RotationAngle, assignments);
  const TRotationAngle& angle = scene.Dummy->RotationAngle;
  QCOMPARE(QVector3D(angle.X(), angle.Y(), angle.Z()), reads);
  const QVector3D position = scene.Camera->AbsolutePosition();
  QVERIFY2(
      Near(position, camera),
      qPrintable(
          QString("camera at %1 %2 %3").arg(position.x()).arg(position.y()).arg(position.z())));
  // The light travels from the camera toward the globe, along the rig's +Z.
  QVERIFY(Near(scene.Light->AbsoluteDirection(), -camera.normalized()));
}

void TRotationTests::orderMatters() {
  TFmxObject root;
  const TTestScene first = BuildTestScene(root), second = BuildTestScene(root);
  Apply(first.Dummy->RotationAngle, {{X, -10}, {Z, -97}});
  Apply(second.Dummy->RotationAngle, {{Z, -97}, {X, -10}});
  QVERIFY(!Near(first.Camera->AbsolutePosition(), second.Camera->AbsolutePosition(), 1));
  QVERIFY(!Near(first.Camera->AbsoluteUp(), second.Camera->AbsoluteUp(), 0.1f));
  // The Uranus tilt rolls the view by 97 degrees: the camera's up axis lies almost
  // along the scene's +X.
  QVERIFY(Near(first.Camera->AbsoluteUp(), QVector3D(0.99255f, -0.12002f, 0.02116f)));
}

void TRotationTests::zerosRestoreNoRotation_data() {
  QTest::addColumn<TAssignments>("assignments");
  const TAssignments turns{{X, -10}, {Z, -97}, {Y, 33}, {X, 47}};
  QTest::newRow("X, Y, Z") << turns + TAssignments{{X, 0}, {Y, 0}, {Z, 0}};
  QTest::newRow("Z, Y, X") << turns + TAssignments{{Z, 0}, {Y, 0}, {X, 0}};
  QTest::newRow("Y, X, Z") << turns + TAssignments{{Y, 0}, {X, 0}, {Z, 0}};
  QTest::newRow("within 0.0001 of zero") << TAssignments{{X, -10}, {X, 0.00005f}};
  QTest::newRow("zeros after dragging past 360")
      << TAssignments{{Y, 200}, {Y, 400}, {X, -370}, {X, 0}, {Y, 0}};
  // 360 reads as 0, so the zeros after it change no stored value: the reset comes with it.
  QTest::newRow("zeros after turns assigned as exactly 360")
      << TAssignments{{X, 90}, {Y, 90}, {X, 360}, {Y, 360}, {X, 0}, {Y, 0}, {Z, 0}};
}

void TRotationTests::zerosRestoreNoRotation() {
  QFETCH(TAssignments, assignments);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  Apply(scene.Dummy->RotationAngle, assignments);
  QCOMPARE(scene.Dummy->RotationAngle.Orientation(), QQuaternion());
  QCOMPARE(scene.Camera->AbsolutePosition(), QVector3D(0, 0, -15));
  // A later turn starts again from nothing.
  scene.Dummy->RotationAngle.SetX(-5);
  QVERIFY(Near(scene.Camera->AbsolutePosition(), QVector3D(0, -1.307f, -14.943f)));
}

// Sequences of assignments to the rig, the readings they leave and the simpler sequence
// whose turn they make (the camera ends where that one puts it). Each row names what the
// program relies on.
void TRotationTests::readings_data() {
  QTest::addColumn<TAssignments>("assignments");
  QTest::addColumn<QVector3D>("reads");
  QTest::addColumn<TAssignments>("turnsAs");
  QTest::newRow("Saturn's tilt reads 355 after -5 (selection and screenshots read it)")
      << TAssignments{{X, -5}} << QVector3D(355, 0, 0) << TAssignments{{X, -5}};
  // A value that makes no turn from the value last assigned is stored as it is, unreduced:
  // the program never assigns one (a drag of 0 pixels writes back the reading, the spin
  // starts from the reading), so its readings stay in [0, 360).
  QTest::newRow("a value assigned twice turns once and reads as assigned")
      << TAssignments{{X, -5}, {X, -5}} << QVector3D(-5, 0, 0) << TAssignments{{X, -5}};
  QTest::newRow("the held value plus a full turn turns nothing (the spin's next lap)")
      << TAssignments{{X, -5}, {X, 355}} << QVector3D(355, 0, 0) << TAssignments{{X, -5}};
  QTest::newRow("the reading written back turns nothing (a drag adds to the reading)")
      << TAssignments{{Y, 400}, {Y, 40}} << QVector3D(0, 40, 0) << TAssignments{{Y, 40}};
  QTest::newRow("a drag past a full turn reads below 360")
      << TAssignments{{Y, 350}, {Y, 370.5f}} << QVector3D(0, 10.5f, 0) << TAssignments{{Y, 10.5f}};
  QTest::newRow("two full turns from rest turn nothing and read as assigned")
      << TAssignments{{Z, 720}} << QVector3D(0, 0, 720) << TAssignments{};
  QTest::newRow("a turn and a quarter below zero reads 270")
      << TAssignments{{X, -450}} << QVector3D(270, 0, 0) << TAssignments{{X, 270}};
  QTest::newRow("the spin a tenth short of a lap reads 0.1")
      << TAssignments{{Y, -359.9f}} << QVector3D(0, 0.1f, 0) << TAssignments{{Y, 0.1f}};
  QTest::newRow("each component read on its own (the Uranus tilt)")
      << TAssignments{{X, -10}, {Z, -97}} << QVector3D(350, 0, 263)
      << TAssignments{{X, 350}, {Z, 263}};
}

void TRotationTests::readings() {
  QFETCH(TAssignments, assignments);
  QFETCH(QVector3D, reads);
  QFETCH(TAssignments, turnsAs);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root), simpler = BuildTestScene(root);
  Apply(scene.Dummy->RotationAngle, assignments);
  Apply(simpler.Dummy->RotationAngle, turnsAs);
  const TRotationAngle& angle = scene.Dummy->RotationAngle;
  const QVector3D got(angle.X(), angle.Y(), angle.Z());
  QVERIFY2(Near(got, reads, 1e-4f),
           qPrintable(QString("reads %1 %2 %3").arg(got.x()).arg(got.y()).arg(got.z())));
  QVERIFY(Near(scene.Camera->AbsolutePosition(), simpler.Camera->AbsolutePosition()));
  QVERIFY(Near(scene.Camera->AbsoluteUp(), simpler.Camera->AbsoluteUp()));
}

// A turn about Y after one about X goes about the element's own, already turned Y axis.
void TRotationTests::turnsAboutOwnTurnedAxis() {
  TRotationAngle angle(nullptr);
  angle.SetX(90);
  angle.SetY(90);
  const QVector3D expected =
      QQuaternion::fromAxisAndAngle(1, 0, 0, 90).rotatedVector(QVector3D(0, 0, -1));
  QVERIFY(Near(angle.Orientation().rotatedVector(QVector3D(1, 0, 0)), expected, 1e-5f));
}

HELIORA_TEST_CLASS(TRotationTests)

#include "RotationTests.moc"
