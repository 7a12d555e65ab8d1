#include <QTest>
#include <cmath>

#include "TestRegistry.h"
#include "TestScene.h"

namespace {

// Projected coordinates in single precision.
constexpr float kTolerance = 1e-4f;

// A scene point in normalised device coordinates: x right, y up, each -1..1 across the
// view; z is the depth mapped to 0 at the near plane and 1 at the far plane.
QVector3D Project(const TCamera& camera, float aspect, const QVector3D& point) {
  const QVector3D ndc = (camera.ProjectionMatrix(aspect) * camera.ViewMatrix()).map(point);
  return {ndc.x(), ndc.y(), (ndc.z() + 1) / 2};
}

bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() <= kTolerance; }

QString Text(const QVector3D& v) { return QString("%1 %2 %3").arg(v.x()).arg(v.y()).arg(v.z()); }

// s = 1 / tan(22.5 degrees): the perspective scale of a 45-degree field.
const float kS = 2.41421356f;
const float kAspect = 1044.0f / 829.0f;

}  // namespace

class TCameraTests : public QObject {
  Q_OBJECT

 private slots:
  void angleOfViewLimits_data();
  void angleOfViewLimits();
  void viewAxes();
  void projection_data();
  void projection();
  void depthRange_data();
  void depthRange();
  void polesWithUranusTilt();
};

void TCameraTests::angleOfViewLimits_data() {
  QTest::addColumn<float>("assigned");
  QTest::addColumn<float>("kept");
  QTest::newRow("45") << 45.0f << 45.0f;
  QTest::newRow("0") << 0.0f << 1.0f;
  QTest::newRow("-30") << -30.0f << 1.0f;
  QTest::newRow("180") << 180.0f << 179.0f;
  QTest::newRow("1") << 1.0f << 1.0f;
}

void TCameraTests::angleOfViewLimits() {
  QFETCH(float, assigned);
  QFETCH(float, kept);
  TCamera camera;
  camera.SetAngleOfView(assigned);
  QCOMPARE(camera.AngleOfView(), kept);
}

// Unturned: the view's x is the scene's +X, its y (up on the screen) the scene's -Y,
// its z points from the globe to the eye.
void TCameraTests::viewAxes() {
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  const QMatrix4x4 view = scene.Camera->ViewMatrix();
  QVERIFY(Near(view.map(QVector3D(0, 0, -15)), QVector3D(0, 0, 0)));
  QVERIFY(Near(view.map(QVector3D(0, 0, 0)), QVector3D(0, 0, -15)));
  QVERIFY(Near(view.mapVector(QVector3D(1, 0, 0)), QVector3D(1, 0, 0)));
  QVERIFY(Near(view.mapVector(QVector3D(0, 1, 0)), QVector3D(0, -1, 0)));
}

// Scene points of the unturned view at distance 15 in a view of aspect 1044 : 829.
void TCameraTests::projection_data() {
  QTest::addColumn<float>("aspect");
  QTest::addColumn<QVector3D>("point");
  QTest::addColumn<QVector3D>("ndc");
  const float pole = kS * 5 / 15;  // 0.805 of the half-height
  QTest::newRow("globe's centre") << kAspect << QVector3D(0, 0, 0) << QVector3D(0, 0, 0);
  QTest::newRow("pole v = 0 at the top") << kAspect << QVector3D(0, -5, 0) << QVector3D(0, pole, 0);
  QTest::newRow("pole v = 1 at the bottom")
      << kAspect << QVector3D(0, 5, 0) << QVector3D(0, -pole, 0);
  QTest::newRow("2 : 1 keeps the pole's height")
      << 2.0f << QVector3D(0, -5, 0) << QVector3D(0, pole, 0);
  QTest::newRow("ring's rim beyond the right edge")
      << kAspect << QVector3D(11, 0, 0) << QVector3D(kS / kAspect * 11 / 15, 0, 0);
  QTest::newRow("ring's rim nearer the edge at 2 : 1")
      << 2.0f << QVector3D(-11, 0, 0) << QVector3D(-kS / 2 * 11 / 15, 0, 0);
}

void TCameraTests::projection() {
  QFETCH(float, aspect);
  QFETCH(QVector3D, point);
  QFETCH(QVector3D, ndc);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  const QVector3D projected = Project(*scene.Camera, aspect, point);
  QVERIFY2(Near(QVector3D(projected.toVector2D()), QVector3D(ndc.toVector2D())),
           qPrintable(Text(projected)));
}

void TCameraTests::depthRange_data() {
  QTest::addColumn<float>("distance");
  QTest::addColumn<float>("depth");
  QTest::newRow("near plane") << 1.0f << 0.0f;
  QTest::newRow("far plane") << 1000.0f << 1.0f;
  QTest::newRow("globe's centre") << 15.0f << (1 - 1 / 15.0f) * 1000 / 999;
}

void TCameraTests::depthRange() {
  QFETCH(float, distance);
  QFETCH(float, depth);
  TCamera camera;
  camera.Position.SetZ(-distance);
  QVERIFY(std::abs(Project(camera, 1, QVector3D()).z() - depth) < kTolerance);
}

// X = -10 then Z = -97 on the rig rolls the view: the pole v = 0 is seen right of the
// centre and a little below it.
void TCameraTests::polesWithUranusTilt() {
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  scene.Dummy->RotationAngle.SetX(-10);
  scene.Dummy->RotationAngle.SetZ(-97);
  const QVector3D pole = Project(*scene.Camera, 1, QVector3D(0, -5, 0));
  QVERIFY2(Near(QVector3D(pole.toVector2D()), QVector3D(0.83493f, -0.10252f, 0)),
           qPrintable(Text(pole)));
}

HELIORA_TEST_CLASS(TCameraTests)

#include "CameraTests.moc"
