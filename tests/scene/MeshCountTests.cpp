#include <QTest>

#include "TestRegistry.h"
#include "scene/Disk.h"
#include "scene/Sphere.h"

// How many vertices and triangle corners each kind of mesh has for its subdivisions, and
// that every corner names one of its vertices.
class TMeshCountTests : public QObject {
  Q_OBJECT

 private slots:
  void counts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("axes");
    // The sphere's subdivisions along its height, the disc's from centre to rim.
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("indices");
    QTest::newRow("the globe, sphere 50 x 50") << "sphere" << 50 << 50 << 2600 << 14700;
    QTest::newRow("least sphere, 3 x 2") << "sphere" << 3 << 2 << 11 << 18;
    QTest::newRow("sphere 16 x 12") << "sphere" << 16 << 12 << 220 << 1056;
    QTest::newRow("the ring, disc 50 x 30") << "disc" << 50 << 30 << 3062 << 17700;
    QTest::newRow("least disc, 3 x 1") << "disc" << 3 << 1 << 10 << 18;
    QTest::newRow("default disc, 12 x 1") << "disc" << 12 << 1 << 28 << 72;
  }

  void counts() {
    QFETCH(QString, kind);
    QFETCH(int, axes);
    QFETCH(int, across);
    QFETCH(int, vertices);
    QFETCH(int, indices);
    const TMeshData mesh =
        kind == "sphere" ? BuildSphereMesh(axes, across) : BuildDiskMesh(axes, across);
    QCOMPARE(int(mesh.Vertices.size()), vertices);
    QCOMPARE(int(mesh.Indices.size()), indices);
    for (std::uint32_t index : mesh.Indices) QVERIFY(index < mesh.Vertices.size());
  }
};

HELIORA_TEST_CLASS(TMeshCountTests)

#include "MeshCountTests.moc"
