#include <QTest>
#include <cmath>

#include "TestRegistry.h"
#include "TestScene.h"
#include "scene/Lighting.h"

namespace {

// Colour fractions in single precision; the numbers quoted to four places.
constexpr float kTolerance = 1e-4f;

void SetGlobeColors(TLightMaterialSource& material) {
  material.Diffuse = 0xFFA4A4A4;
  material.Ambient = 0xFF585858;
  material.Emissive = claNull;
  material.Specular = claNull;
}

}  // namespace

class TLightingTests : public QObject {
  Q_OBJECT

 private slots:
  void colorFraction_data();
  void colorFraction();
  void vertexColor_data();
  void vertexColor();
  void clampedToOne();
  void channelsStayApart();
  void brightestPointFacesTheViewer_data();
  void brightestPointFacesTheViewer();
  void outline_data();
  void outline();
};

// Red, green and blue of an ARGB colour, each 8-bit value divided by 255; alpha plays no
// part.
void TLightingTests::colorFraction_data() {
  QTest::addColumn<uint>("color");
  QTest::addColumn<QVector3D>("fraction");
  QTest::newRow("navy") << 0xFF323263u << QVector3D(0.196078f, 0.196078f, 0.388235f);
  QTest::newRow("three channels") << 0xFF123456u << QVector3D(0.070588f, 0.203922f, 0.337255f);
  QTest::newRow("half transparent red") << 0x80FF0000u << QVector3D(1, 0, 0);
  QTest::newRow("transparent black") << uint(claNull) << QVector3D(0, 0, 0);
}

void TLightingTests::colorFraction() {
  QFETCH(uint, color);
  QFETCH(QVector3D, fraction);
  const QVector3D got = ColorFraction(color);
  QVERIFY2((got - fraction).length() < kTolerance,
           qPrintable(QString("%1 %2 %3").arg(got.x()).arg(got.y()).arg(got.z())));
}

void TLightingTests::vertexColor_data() {
  QTest::addColumn<QVector3D>("normal");
  QTest::addColumn<float>("shade");
  const QVector3D light(0, 0, 1);
  QTest::newRow("facing the light") << -light << 0.9882f;
  QTest::newRow("edge-on") << QVector3D(1, 0, 0) << 0.3451f;
  QTest::newRow("facing away") << light << 0.3451f;
  // k = 0.5: (88 + 82) / 255.
  QTest::newRow("60 degrees") << QVector3D(0, std::sin(1.0471976f), -0.5f) << 0.6667f;
}

void TLightingTests::vertexColor() {
  QFETCH(QVector3D, normal);
  QFETCH(float, shade);
  TLightMaterialSource material;
  SetGlobeColors(material);
  const QVector3D color = LitVertexColor(normal, QVector3D(0, 0, 1), material, claWhite);
  QVERIFY2((color - QVector3D(shade, shade, shade)).length() < kTolerance,
           qPrintable(QString::number(color.x())));
}

void TLightingTests::clampedToOne() {
  TLightMaterialSource material;
  SetGlobeColors(material);
  material.Emissive = 0xFF808080;
  const QVector3D color = LitVertexColor({0, 0, -1}, {0, 0, 1}, material, claWhite);
  QCOMPARE(color, QVector3D(1, 1, 1));
}

// Every colour with three different channels, so that channels mixed up show: at k = 0.5,
// emissive (1, 2, 3) + ambient (16, 32, 48) + 0.5 * light (255, 128, 64) * diffuse
// (51, 102, 153), in 255ths: red 17/255 + 0.5 * 1 * 0.2 = 0.16667, green 34/255 + 0.5 *
// 0.50196 * 0.4 = 0.23373, blue 51/255 + 0.5 * 0.25098 * 0.6 = 0.27529.
void TLightingTests::channelsStayApart() {
  TLightMaterialSource material;
  material.Diffuse = 0xFF336699;
  material.Ambient = 0xFF102030;
  material.Emissive = 0xFF010203;
  material.Specular = claNull;
  const QVector3D normal(0, std::sin(1.0471976f), -0.5f);
  const QVector3D color = LitVertexColor(normal, QVector3D(0, 0, 1), material, 0xFFFF8040);
  QVERIFY2((color - QVector3D(0.16667f, 0.23373f, 0.27529f)).length() < kTolerance,
           qPrintable(QString("%1 %2 %3").arg(color.x()).arg(color.y()).arg(color.z())));
}

// However the rig is turned, the light comes from the viewer: the globe's point nearest
// the camera has k = 1.
void TLightingTests::brightestPointFacesTheViewer_data() {
  QTest::addColumn<QVector3D>("rig");
  QTest::newRow("unturned") << QVector3D(0, 0, 0);
  QTest::newRow("Saturn tilt") << QVector3D(-5, 0, 0);
  QTest::newRow("Uranus tilt") << QVector3D(-10, 0, -97);
  QTest::newRow("dragged") << QVector3D(40, 123, 0);
}

void TLightingTests::brightestPointFacesTheViewer() {
  QFETCH(QVector3D, rig);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  scene.Dummy->RotationAngle.SetX(rig.x());
  scene.Dummy->RotationAngle.SetY(rig.y());
  scene.Dummy->RotationAngle.SetZ(rig.z());
  const QVector3D normal = scene.Camera->AbsolutePosition().normalized();
  const QVector3D color =
      LitVertexColor(normal, scene.Light->AbsoluteDirection(), *scene.Globe, scene.Light->Color);
  QVERIFY(std::abs(color.x() - 0.9882f) < kTolerance);
}

// From distance D the outline's normal makes arccos(5 / D) with the direction to the
// viewer, so k there is 5 / D.
void TLightingTests::outline_data() {
  QTest::addColumn<float>("distance");
  QTest::addColumn<float>("shade");
  QTest::newRow("at rest, 15") << 15.0f << 0.5595f;
  QTest::newRow("at the start, 38") << 38.0f << 0.4297f;
}

void TLightingTests::outline() {
  QFETCH(float, distance);
  QFETCH(float, shade);
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  scene.Camera->Position.SetZ(-distance);
  const QVector3D eye = scene.Camera->AbsolutePosition();
  // The tangent point from the eye in the plane of the view's x axis.
  const float angle = std::acos(5 / distance);
  const QVector3D toEye = eye.normalized();
  const QVector3D normal = std::cos(angle) * toEye + std::sin(angle) * QVector3D(1, 0, 0);
  const QVector3D outlinePoint = 5 * normal;
  QVERIFY(std::abs(QVector3D::dotProduct(normal, eye - outlinePoint)) < kTolerance * distance);
  const QVector3D color =
      LitVertexColor(normal, scene.Light->AbsoluteDirection(), *scene.Globe, scene.Light->Color);
  QVERIFY2(std::abs(color.x() - shade) < kTolerance, qPrintable(QString::number(color.x())));
}

HELIORA_TEST_CLASS(TLightingTests)

#include "LightingTests.moc"
