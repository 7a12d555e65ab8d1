#include <QTest>
#include <optional>

#include "TestRegistry.h"
#include "TestScene.h"

namespace {

// Single-precision sines and cosines.
constexpr float kTolerance = 1e-5f;
constexpr int kAxes = 50, kCap = 30, kFace = (kAxes + 1) * kCap + 1;

bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() <= kTolerance; }
bool Near(const QVector2D& a, const QVector2D& b) { return (a - b).length() <= kTolerance; }

// The picture's place shown at the point (x, 0, z) of one face (face 0: the first half of
// the vertices, face 1: the second), interpolated across the face's triangle that holds
// the point, as the renderer interpolates it; nothing when no triangle holds it.
std::optional<QVector2D> PictureAt(const TMeshData& mesh, int face, float x, float z) {
  const std::size_t half = mesh.Indices.size() / 2;
  const auto flat = [&](std::uint32_t i) {
    const QVector3D p = mesh.Vertices[i].Position;
    return QVector2D(p.x(), p.z());
  };
  const QVector2D point(x, z);
  for (std::size_t t = face * half; t < (face + 1) * half; t += 3) {
    const QVector2D a = flat(mesh.Indices[t]), b = flat(mesh.Indices[t + 1]),
                    c = flat(mesh.Indices[t + 2]);
    const auto cross = [](QVector2D u, QVector2D v) { return u.x() * v.y() - u.y() * v.x(); };
    const float area = cross(b - a, c - a);
    const float wb = cross(point - a, c - a) / area, wc = cross(b - a, point - a) / area;
    if (wb < -1e-6f || wc < -1e-6f || wb + wc > 1 + 1e-6f) continue;
    return (1 - wb - wc) * mesh.Vertices[mesh.Indices[t]].TexCoord +
           wb * mesh.Vertices[mesh.Indices[t + 1]].TexCoord +
           wc * mesh.Vertices[mesh.Indices[t + 2]].TexCoord;
  }
  return std::nullopt;
}

}  // namespace

class TDiskMeshTests : public QObject {
  Q_OBJECT

 private slots:
  void limitsAndHeight();
  void vertices_data();
  void vertices();
  void pictureLiesFlatOnTheDisc();
  void pictureAtPlacesOfTheDisc_data();
  void pictureAtPlacesOfTheDisc();
  void faceTwoRepeatsFaceOne();
  void frontFacesRunClockwiseOnScreen_data();
  void frontFacesRunClockwiseOnScreen();
};

void TDiskMeshTests::limitsAndHeight() {
  TDisk disk;
  QCOMPARE(disk.Height(), 0.001f);
  disk.SetHeight(5);
  QCOMPARE(disk.Height(), 0.001f);
  disk.SetSubdivisionsAxes(2);
  disk.SetSubdivisionsCap(0);
  QCOMPARE(disk.SubdivisionsAxes(), 3);
  QCOMPARE(disk.SubdivisionsCap(), 1);
  QCOMPARE(disk.Mesh().Vertices.size(), std::size_t(10));
  const std::uint64_t version = disk.MeshVersion();
  disk.SetSubdivisionsAxes(50);
  disk.SetSubdivisionsCap(30);
  QVERIFY(disk.MeshVersion() != version);
  QCOMPARE(disk.Mesh().Indices.size(), std::size_t(17700));
}

void TDiskMeshTests::vertices_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QVector3D>("position");
  QTest::addColumn<QVector3D>("normal");
  QTest::addColumn<QVector2D>("texCoord");
  const float r0 = 0.5f / kCap;
  QTest::newRow("first: innermost ring at +X")
      << 0 << QVector3D(r0, 0, 0) << QVector3D(0, -1, 0) << QVector2D(0.5f + r0, 0.5f);
  QTest::newRow("innermost ring's seam copy")
      << kAxes << QVector3D(r0, 0, 0) << QVector3D(0, -1, 0) << QVector2D(0.5f + r0, 0.5f);
  QTest::newRow("rim at -X") << 25 + 29 * (kAxes + 1) << QVector3D(-0.5f, 0, 0)
                             << QVector3D(0, -1, 0) << QVector2D(0, 0.5f);
  QTest::newRow("face one's centre")
      << kFace - 1 << QVector3D(0, 0, 0) << QVector3D(0, -1, 0) << QVector2D(0.5f, 0.5f);
  QTest::newRow("face two's first")
      << kFace << QVector3D(r0, 0, 0) << QVector3D(0, 1, 0) << QVector2D(0.5f + r0, 0.5f);
  QTest::newRow("face two's centre")
      << 2 * kFace - 1 << QVector3D(0, 0, 0) << QVector3D(0, 1, 0) << QVector2D(0.5f, 0.5f);
}

void TDiskMeshTests::vertices() {
  QFETCH(int, index);
  QFETCH(QVector3D, position);
  QFETCH(QVector3D, normal);
  QFETCH(QVector2D, texCoord);
  const TMeshVertex vertex = BuildDiskMesh(kAxes, kCap).Vertices.at(index);
  QVERIFY(Near(vertex.Position, position));
  QVERIFY(Near(vertex.Normal, normal));
  QVERIFY(Near(vertex.TexCoord, texCoord));
}

// The disc is flat, in the plane y = 0, and within its rim of radius 0.5.
void TDiskMeshTests::pictureLiesFlatOnTheDisc() {
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  for (const TMeshVertex& vertex : mesh.Vertices) {
    const QVector3D& p = vertex.Position;
    QCOMPARE(p.y(), 0.0f);
    QVERIFY(QVector2D(p.x(), p.z()).length() <= 0.5f + kTolerance);
  }
}

// Places of the disc and the place of the ring picture that they show: the picture's
// centre at the disc's centre, its right edge toward +X, its top edge toward +Z, its
// inscribed circle on the rim; both faces show the picture the same way round. The rim
// points lie a little inside the rim, where the polygon of the rim's chords holds them.
void TDiskMeshTests::pictureAtPlacesOfTheDisc_data() {
  QTest::addColumn<int>("face");
  QTest::addColumn<QPointF>("place");  // x, z
  QTest::addColumn<QVector2D>("picture");
  for (int face : {0, 1}) {
    const QByteArray name = face == 0 ? "face one: " : "face two: ";
    QTest::newRow(name + "centre") << face << QPointF(0, 0) << QVector2D(0.5f, 0.5f);
    QTest::newRow(name + "rim at +X") << face << QPointF(0.49, 0) << QVector2D(0.99f, 0.5f);
    QTest::newRow(name + "rim at -X") << face << QPointF(-0.49, 0) << QVector2D(0.01f, 0.5f);
    QTest::newRow(name + "rim at +Z") << face << QPointF(0, 0.49) << QVector2D(0.5f, 0.01f);
    QTest::newRow(name + "rim at -Z") << face << QPointF(0, -0.49) << QVector2D(0.5f, 0.99f);
    QTest::newRow(name + "between") << face << QPointF(0.2, 0.3) << QVector2D(0.7f, 0.2f);
  }
}

void TDiskMeshTests::pictureAtPlacesOfTheDisc() {
  QFETCH(int, face);
  QFETCH(QPointF, place);
  QFETCH(QVector2D, picture);
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  const std::optional<QVector2D> shown = PictureAt(mesh, face, place.x(), place.y());
  QVERIFY(shown);
  QVERIFY2((*shown - picture).length() <= 1e-4f,
           qPrintable(QString("shows %1, %2").arg(shown->x()).arg(shown->y())));
}

void TDiskMeshTests::faceTwoRepeatsFaceOne() {
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  for (int j = 0; j < kFace; ++j) {
    QCOMPARE(mesh.Vertices[j + kFace].Position, mesh.Vertices[j].Position);
    QCOMPARE(mesh.Vertices[j + kFace].TexCoord, mesh.Vertices[j].TexCoord);
  }
  const std::size_t half = mesh.Indices.size() / 2;
  for (std::size_t t = 0; t < half; ++t) {
    QVERIFY(mesh.Indices[t] < std::uint32_t(kFace));
    QVERIFY(mesh.Indices[half + t] >= std::uint32_t(kFace));
  }
}

// Each face is seen from the side its normal points to: face one from below (-Y), face
// two from above (+Y). Clockwise on a screen whose y points down means, in the scene's
// right-handed frame, a winding normal (b - a) x (c - a) that points away from the
// viewer, so against the face's normal.
void TDiskMeshTests::frontFacesRunClockwiseOnScreen_data() {
  QTest::addColumn<int>("face");
  QTest::addColumn<QVector3D>("facing");
  QTest::newRow("face one faces -Y") << 0 << QVector3D(0, -1, 0);
  QTest::newRow("face two faces +Y") << 1 << QVector3D(0, 1, 0);
}

void TDiskMeshTests::frontFacesRunClockwiseOnScreen() {
  QFETCH(int, face);
  QFETCH(QVector3D, facing);
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  const std::size_t half = mesh.Indices.size() / 2;
  for (std::size_t t = face * half; t < (face + 1) * half; t += 3) {
    const QVector3D a = mesh.Vertices[mesh.Indices[t]].Position;
    const QVector3D b = mesh.Vertices[mesh.Indices[t + 1]].Position;
    const QVector3D c = mesh.Vertices[mesh.Indices[t + 2]].Position;
    QVERIFY2(QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), facing) < 0,
             qPrintable(QString("triangle %1").arg(t / 3)));
    for (std::uint32_t i : {mesh.Indices[t], mesh.Indices[t + 1], mesh.Indices[t + 2]})
      QCOMPARE(mesh.Vertices[i].Normal, facing);
  }
}

HELIORA_TEST_CLASS(TDiskMeshTests)

#include "DiskMeshTests.moc"
