/*
 * Measures the bounding boxes of the globe and ring meshes, then follows single mesh points
 * through the matrix that fits a mesh into its element's box. The two belong together: the
 * expected points follow from the measured extents, above all from a depth slightly under 1. Each
 * data row names a shape, a wrap mode, a box size and a point, and the test builds a fresh shape
 * for it.
 */
#include <QTest>
#include <memory>

#include "TestRegistry.h"
#include "TestScene.h"

namespace {

// Bounding boxes come from single-precision sines and cosines.
constexpr float kTolerance = 1e-5f;

// The globe's box: no column at 90 or 270 degrees, so its depth is cos(3.6 degrees).
constexpr float kGlobeDepth = 0.998027f;

// Any kind other than "sphere" gives the disc. The 50 axes must stay as they are for both shapes,
// because kGlobeDepth holds only for that count.
std::unique_ptr<TShape3D> MakeShape(const QString& kind) {
  if (kind == u"sphere") {
    auto sphere = std::make_unique<TSphere>();
    sphere->SetSubdivisionsAxes(50);
    sphere->SetSubdivisionsHeight(50);
    return sphere;
  }
  auto disk = std::make_unique<TDisk>();
  disk->SetSubdivisionsAxes(50);
  disk->SetSubdivisionsCap(30);
  return disk;
}

}  // namespace

Q_DECLARE_METATYPE(TMeshWrapMode)

class TMeshFitTests : public QObject {
  Q_OBJECT

 private slots:
  void boundingBoxes();
  void meshMatrix_data();
  void meshMatrix();
};

void TMeshFitTests::boundingBoxes() {
  const TMeshBox globe = BoundingBox(BuildSphereMesh(50, 50));
  QVERIFY((globe.Extent() - QVector3D(1, 1, kGlobeDepth)).length() < kTolerance);
  // The ring has the globe's depth because its columns also stand 360 / 50 = 7.2 degrees apart, so
  // 90 degrees falls halfway between two of them. Its height is exactly 0.
  const TMeshBox ring = BoundingBox(BuildDiskMesh(50, 30));
  QVERIFY((ring.Extent() - QVector3D(1, 0, kGlobeDepth)).length() < kTolerance);
  // A mesh without vertices must give a zero extent, not leftover starting bounds.
  QCOMPARE(BoundingBox(TMeshData{}).Extent(), QVector3D());
}

// Where the mesh point lands in the element's frame.
void TMeshFitTests::meshMatrix_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<TMeshWrapMode>("mode");
  QTest::addColumn<QVector3D>("size");
  QTest::addColumn<QVector3D>("point");
  QTest::addColumn<QVector3D>("expected");
  const QVector3D unit(1, 1, 1), ringBox(1, 0.001f, 1);
  const float z = kGlobeDepth / 2;
  QTest::newRow("globe fits 1 x 1 x 1 as it is")
      << "sphere" << TMeshWrapMode::Fit << unit << QVector3D(0.5f, -0.2f, z)
      << QVector3D(0.5f, -0.2f, z);
  // Fit uses one factor, the smallest of box size over mesh extent: here 2 / 1, 1 / 1 and 4 /
  // 0.998, so the height decides and the point stays put.
  QTest::newRow("globe fit keeps proportions in 2 x 1 x 4")
      << "sphere" << TMeshWrapMode::Fit << QVector3D(2, 1, 4) << QVector3D(0.5f, 0.5f, 0)
      << QVector3D(0.5f, 0.5f, 0);
  QTest::newRow("globe fit grows to 3 x 3 x 3")
      << "sphere" << TMeshWrapMode::Fit << QVector3D(3, 3, 3) << QVector3D(0, -0.5f, 0)
      << QVector3D(0, -1.5f, 0);
  // Stretch scales each axis by itself: x becomes 0.5 * 2 = 1, and z becomes -0.499 / 0.998 =
  // -0.5, reaching the box's face.
  QTest::newRow("globe stretched into 2 x 1 x 1")
      << "sphere" << TMeshWrapMode::Stretch << QVector3D(2, 1, 1) << QVector3D(0.5f, 0, -z)
      << QVector3D(1, 0, -0.5f);
  QTest::newRow("ring stretched: rim at +Z to the box's edge")
      << "disk" << TMeshWrapMode::Stretch << ringBox << QVector3D(0, 0, z)
      << QVector3D(0, -0.0005f, 0.5f);
  QTest::newRow("ring stretched: flat disc half the height toward -Y")
      << "disk" << TMeshWrapMode::Stretch << ringBox << QVector3D(0.5f, 0, 0)
      << QVector3D(0.5f, -0.0005f, 0);
  QTest::newRow("original ignores the box")
      << "sphere" << TMeshWrapMode::Original << QVector3D(3, 2, 1) << QVector3D(0.5f, 0, 0)
      << QVector3D(0.5f, 0, 0);
}

void TMeshFitTests::meshMatrix() {
  QFETCH(QString, kind);
  QFETCH(TMeshWrapMode, mode);
  QFETCH(QVector3D, size);
  QFETCH(QVector3D, point);
  QFETCH(QVector3D, expected);
  std::unique_ptr<TShape3D> shape = MakeShape(kind);
  shape->WrapMode = mode;
  shape->SetWidth(size.x());
  shape->SetHeight(size.y());
  shape->SetDepth(size.z());
  const QVector3D mapped = shape->MeshMatrix().map(point);
  QVERIFY2((mapped - expected).length() < kTolerance,
           qPrintable(QString("%1 %2 %3").arg(mapped.x()).arg(mapped.y()).arg(mapped.z())));
}

HELIORA_TEST_CLASS(TMeshFitTests)

#include "MeshFitTests.moc"
