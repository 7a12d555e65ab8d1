#include <QTest>

#include "SceneTests.h"
#include "TestScene.h"

namespace {

// Single-precision sines and cosines.
constexpr float kTolerance = 1e-5f;
constexpr int kAxes = 50, kCap = 30, kFace = (kAxes + 1) * kCap + 1;

bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() <= kTolerance; }
bool Near(const QVector2D& a, const QVector2D& b) { return (a - b).length() <= kTolerance; }

}  // namespace

class TDiskMeshTests : public QObject {
  Q_OBJECT

 private slots:
  void counts_data();
  void counts();
  void limitsAndHeight();
  void vertices_data();
  void vertices();
  void pictureLiesFlatOnTheDisc();
  void faceTwoRepeatsFaceOneReversed();
};

void TDiskMeshTests::counts_data() {
  QTest::addColumn<int>("axes");
  QTest::addColumn<int>("cap");
  QTest::addColumn<int>("vertices");
  QTest::addColumn<int>("indices");
  QTest::newRow("the ring, 50 x 30") << 50 << 30 << 3062 << 17700;
  QTest::newRow("least, 3 x 1") << 3 << 1 << 10 << 18;
  QTest::newRow("default, 12 x 1") << 12 << 1 << 28 << 72;
}

void TDiskMeshTests::counts() {
  QFETCH(int, axes);
  QFETCH(int, cap);
  QFETCH(int, vertices);
  QFETCH(int, indices);
  const TMeshData mesh = BuildDiskMesh(axes, cap);
  QCOMPARE(int(mesh.Vertices.size()), vertices);
  QCOMPARE(int(mesh.Indices.size()), indices);
  for (std::uint32_t index : mesh.Indices) QVERIFY(index < mesh.Vertices.size());
}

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

// A point (x, 0, z) shows (0.5 + x, 0.5 - z): picture centred, its right edge toward +X,
// its top edge toward +Z, its inscribed circle on the rim.
void TDiskMeshTests::pictureLiesFlatOnTheDisc() {
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  for (const TMeshVertex& vertex : mesh.Vertices) {
    const QVector3D& p = vertex.Position;
    QCOMPARE(p.y(), 0.0f);
    QVERIFY(QVector2D(p.x(), p.z()).length() <= 0.5f + kTolerance);
    QVERIFY(Near(vertex.TexCoord, QVector2D(0.5f + p.x(), 0.5f - p.z())));
  }
}

void TDiskMeshTests::faceTwoRepeatsFaceOneReversed() {
  const TMeshData mesh = BuildDiskMesh(kAxes, kCap);
  for (int j = 0; j < kFace; ++j) {
    QCOMPARE(mesh.Vertices[j + kFace].Position, mesh.Vertices[j].Position);
    QCOMPARE(mesh.Vertices[j + kFace].TexCoord, mesh.Vertices[j].TexCoord);
  }
  const std::size_t half = mesh.Indices.size() / 2;
  for (std::size_t t = 0; t < half; t += 3) {
    QCOMPARE(mesh.Indices[half + t], mesh.Indices[t + 2] + kFace);
    QCOMPARE(mesh.Indices[half + t + 1], mesh.Indices[t + 1] + kFace);
    QCOMPARE(mesh.Indices[half + t + 2], mesh.Indices[t] + kFace);
    QVERIFY(mesh.Indices[t] < std::uint32_t(kFace));
  }
  // Face one's first triangle joins the innermost ring to the centre.
  QCOMPARE(mesh.Indices[0], 0u);
  QCOMPARE(mesh.Indices[1], std::uint32_t(kFace - 1));
  QCOMPARE(mesh.Indices[2], 1u);
}

int RunDiskMeshTests(int argc, char** argv) {
  TDiskMeshTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "DiskMeshTests.moc"
