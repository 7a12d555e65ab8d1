#include <QTest>
#include <QtMath>
#include <cmath>

#include "TestRegistry.h"
#include "TestScene.h"

namespace {

// Positions and texture coordinates come from single-precision sines and cosines.
constexpr float kTolerance = 1e-5f;
constexpr int kAxes = 50, kHeight = 50, kW = kAxes + 1, kEquatorRow = 25;

bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() <= kTolerance; }
bool Near(const QVector2D& a, const QVector2D& b) { return (a - b).length() <= kTolerance; }

// Longitude in degrees, 0 at +X, 90 at +Z, in [0, 360).
double Longitude(const QVector3D& p) {
  const double theta = qRadiansToDegrees(std::atan2(double(p.z()), double(p.x())));
  return theta < 0 ? theta + 360 : theta;
}

struct TCrossing {
  float U;
  QVector3D Position;
};

// Where f, given at the equator's vertices, changes sign: the point and its texture u,
// found by linear interpolation along the equator's edges.
template <class F>
QList<TCrossing> EquatorCrossings(const TMeshData& mesh, F f) {
  QList<TCrossing> crossings;
  for (int a = 0; a < kAxes; ++a) {
    const TMeshVertex& p = mesh.Vertices[a + kEquatorRow * kW];
    const TMeshVertex& q = mesh.Vertices[a + 1 + kEquatorRow * kW];
    const float fp = f(p), fq = f(q);
    if ((fp < 0) == (fq < 0)) continue;
    const float t = fp / (fp - fq);
    crossings.append({p.TexCoord.x() + t * (q.TexCoord.x() - p.TexCoord.x()),
                      p.Position + t * (q.Position - p.Position)});
  }
  return crossings;
}

}  // namespace

class TSphereMeshTests : public QObject {
  Q_OBJECT

 private slots:
  void limits_data();
  void limits();
  void rebuiltOnlyWhenSubdivisionsChange();
  void vertices_data();
  void vertices();
  void texCoordsFollowLongitudeAndLatitude();
  void frontFacesRunClockwiseOnScreen();
  void nearestPointShowsThreeQuarters();
  void visibleEquatorFromDistance15();
};

void TSphereMeshTests::limits_data() {
  QTest::addColumn<int>("axes");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("keptAxes");
  QTest::addColumn<int>("keptHeight");
  QTest::newRow("in range") << 20 << 10 << 20 << 10;
  QTest::newRow("too few") << 2 << 1 << 3 << 2;
  QTest::newRow("negative") << -4 << -4 << 3 << 2;
  QTest::newRow("too many") << 51 << 500 << 50 << 50;
}

void TSphereMeshTests::limits() {
  QFETCH(int, axes);
  QFETCH(int, height);
  QFETCH(int, keptAxes);
  QFETCH(int, keptHeight);
  TSphere sphere;
  sphere.SetSubdivisionsAxes(axes);
  sphere.SetSubdivisionsHeight(height);
  QCOMPARE(sphere.SubdivisionsAxes(), keptAxes);
  QCOMPARE(sphere.SubdivisionsHeight(), keptHeight);
  QCOMPARE(sphere.Mesh().Vertices.size(), BuildSphereMesh(keptAxes, keptHeight).Vertices.size());
}

void TSphereMeshTests::rebuiltOnlyWhenSubdivisionsChange() {
  TSphere sphere;
  sphere.SetSubdivisionsAxes(50);
  sphere.SetSubdivisionsHeight(50);
  const std::uint64_t version = sphere.MeshVersion();
  QCOMPARE(sphere.Mesh().Vertices.size(), std::size_t(2600));
  sphere.SetSubdivisionsAxes(50);
  sphere.SetSubdivisionsHeight(70);
  QCOMPARE(sphere.MeshVersion(), version);
  sphere.SetSubdivisionsHeight(10);
  QVERIFY(sphere.MeshVersion() != version);
  QCOMPARE(sphere.Mesh().Vertices.size(), std::size_t(51 * 11 - 1));
}

void TSphereMeshTests::vertices_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QVector3D>("position");
  QTest::addColumn<QVector3D>("normal");
  QTest::addColumn<QVector2D>("texCoord");
  const float y864 = 0.5f * std::sin(qDegreesToRadians(86.4f));
  const float x864 = 0.5f * std::cos(qDegreesToRadians(86.4f));
  QTest::newRow("first: pole v = 0")
      << 0 << QVector3D(0, -0.5f, 0) << QVector3D(0, -1, 0) << QVector2D(0.01f, 0);
  QTest::newRow("pole, column 7") << 7 << QVector3D(0, -0.5f, 0) << QVector3D(0, -1, 0)
                                  << QVector2D(0.15f, 0);
  QTest::newRow("pole's seam copy")
      << kAxes << QVector3D(0, -0.5f, 0) << QVector3D(0, -1, 0) << QVector2D(1, 0);
  QTest::newRow("equator at +X") << kEquatorRow * kW << QVector3D(0.5f, 0, 0) << QVector3D(1, 0, 0)
                                 << QVector2D(0, 0.5f);
  QTest::newRow("equator's seam copy") << kAxes + kEquatorRow * kW << QVector3D(0.5f, 0, 0)
                                       << QVector3D(1, 0, 0) << QVector2D(1, 0.5f);
  QTest::newRow("equator at -X") << 25 + kEquatorRow * kW << QVector3D(-0.5f, 0, 0)
                                 << QVector3D(-1, 0, 0) << QVector2D(0.5f, 0.5f);
  QTest::newRow("last row at +X") << 49 * kW << QVector3D(x864, y864, 0)
                                  << QVector3D(2 * x864, 2 * y864, 0) << QVector2D(0, 0.98f);
  QTest::newRow("pole v = 1, first")
      << kHeight * kW << QVector3D(0, 0.5f, 0) << QVector3D(0, 1, 0) << QVector2D(0.01f, 1);
  QTest::newRow("pole v = 1, last")
      << 2599 << QVector3D(0, 0.5f, 0) << QVector3D(0, 1, 0) << QVector2D(0.99f, 1);
}

void TSphereMeshTests::vertices() {
  QFETCH(int, index);
  QFETCH(QVector3D, position);
  QFETCH(QVector3D, normal);
  QFETCH(QVector2D, texCoord);
  const TMeshVertex vertex = BuildSphereMesh(kAxes, kHeight).Vertices.at(index);
  QVERIFY(Near(vertex.Position, position));
  QVERIFY(Near(vertex.Normal, normal));
  QVERIFY(Near(vertex.TexCoord, texCoord));
}

// Off the poles u is the longitude / 360 (1 on the seam copies) and v the latitude from
// the pole at y = -0.5, so the map's top row sits at the top of the unturned view.
void TSphereMeshTests::texCoordsFollowLongitudeAndLatitude() {
  const TMeshData mesh = BuildSphereMesh(kAxes, kHeight);
  for (int h = 1; h < kHeight; ++h) {
    for (int a = 0; a <= kAxes; ++a) {
      const TMeshVertex& vertex = mesh.Vertices[a + h * kW];
      const double u = a == kAxes ? 1 : Longitude(vertex.Position) / 360;
      const double v = (qRadiansToDegrees(std::asin(2.0 * vertex.Position.y())) + 90) / 180;
      QVERIFY2(std::abs(vertex.TexCoord.x() - u) < 1e-4 && std::abs(vertex.TexCoord.y() - v) < 1e-4,
               qPrintable(QString("vertex %1").arg(a + h * kW)));
    }
  }
}

// Clockwise on a screen whose y points down means, in the scene's right-handed frame,
// a winding normal (b - a) x (c - a) that points away from the viewer: into the globe.
void TSphereMeshTests::frontFacesRunClockwiseOnScreen() {
  const TMeshData mesh = BuildSphereMesh(kAxes, kHeight);
  for (std::size_t t = 0; t < mesh.Indices.size(); t += 3) {
    const QVector3D a = mesh.Vertices[mesh.Indices[t]].Position;
    const QVector3D b = mesh.Vertices[mesh.Indices[t + 1]].Position;
    const QVector3D c = mesh.Vertices[mesh.Indices[t + 2]].Position;
    const QVector3D winding = QVector3D::crossProduct(b - a, c - a);
    QVERIFY2(QVector3D::dotProduct(winding, a + b + c) < 0,
             qPrintable(QString("triangle %1").arg(t / 3)));
  }
}

// The equator point nearest the camera, in the unturned view, carries u = 0.75: it is
// where the equator crosses the plane through the globe's axis and the camera.
void TSphereMeshTests::nearestPointShowsThreeQuarters() {
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  const QVector3D eye =
      scene.Sphere->MeshToViewMatrix().inverted().map(scene.Camera->AbsolutePosition());
  QCOMPARE(Longitude(eye), 270.0);
  const QList<TCrossing> crossings = EquatorCrossings(
      scene.Sphere->Mesh(),
      [&](const TMeshVertex& v) { return QVector3D::crossProduct(eye, v.Position).y(); });
  QCOMPARE(crossings.size(), 2);
  const TCrossing& nearest =
      (crossings[0].Position - eye).length() < (crossings[1].Position - eye).length()
          ? crossings[0]
          : crossings[1];
  QVERIFY2(std::abs(nearest.U - 0.75f) < 1e-4f, qPrintable(QString::number(nearest.U)));
}

// From distance 15 the camera sees a cap of arccos(5 / 15) = 70.5 degrees around the
// nearest point: the equator from u = 0.554 at the disc's left edge to 0.946 at its
// right edge. Found on the mesh where the surface turns from facing the camera to
// facing away; the edges are 7.2 degrees long, so interpolation leaves 0.002.
void TSphereMeshTests::visibleEquatorFromDistance15() {
  TFmxObject root;
  const TTestScene scene = BuildTestScene(root);
  const QVector3D eye =
      scene.Sphere->MeshToViewMatrix().inverted().map(scene.Camera->AbsolutePosition());
  const QList<TCrossing> edges = EquatorCrossings(scene.Sphere->Mesh(), [&](const TMeshVertex& v) {
    return QVector3D::dotProduct(v.Normal, eye - v.Position);
  });
  QCOMPARE(edges.size(), 2);
  QVERIFY2(std::abs(edges[0].U - 0.554f) < 0.002f, qPrintable(QString::number(edges[0].U)));
  QVERIFY2(std::abs(edges[1].U - 0.946f) < 0.002f, qPrintable(QString::number(edges[1].U)));
}

HELIORA_TEST_CLASS(TSphereMeshTests)

#include "SphereMeshTests.moc"
