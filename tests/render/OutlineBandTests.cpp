/*
 * Checks the outline band of a sphere mesh by brute force, pixel by pixel, for several distances,
 * tilts and target sizes. The band's triangles are projected to window coordinates, and each pixel
 * in and around them is tested at its four sample points against the whole outline. Where the
 * outline divides the samples, some triangle must hold the pixel's middle, and the edges that
 * triangle names must give the same coverage.
 */
#include <QMatrix4x4>
#include <QTest>
#include <QVector2D>
#include <array>
#include <cmath>

#include "TestRegistry.h"
#include "render/plan/OutlineBand.h"
#include "scene/Sphere.h"

namespace {

// Where four samples a pixel lie, from its lower left corner, as the view assumes until it
// reads the driver's.
constexpr std::array<QVector2D, 4> kSamplePoints{
    {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}}};

// Divides by w and maps -1..1 to pixels with y upwards from the lower edge: a clip x / w of 0
// lands at 960 on a target 1920 wide. Needs w above 0, so a point in front of the camera.
QVector2D WindowPoint(const QMatrix4x4& meshToClip, const QVector3D& position, QSize target) {
  const QVector4D clip = meshToClip * QVector4D(position, 1);
  return {(clip.x() / clip.w() + 1) / 2 * float(target.width()),
          (clip.y() / clip.w() + 1) / 2 * float(target.height())};
}

// Twice the signed area of the triangle o, a, b, positive when it runs counterclockwise: (0, 0),
// (1, 0), (0, 1) gives 1.
float Cross(QVector2D o, QVector2D a, QVector2D b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Takes either winding, and a point on a border counts as inside.
bool InTriangle(QVector2D p, QVector2D a, QVector2D b, QVector2D c) {
  const float ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// How many of the pixel's sample points lie inside edges [first, first + count) of the
// outline, round it.
int Covered(const std::vector<QVector3D>& edges, QPoint corner, int first, int count) {
  int covered = 0;
  for (const QVector2D& sample : kSamplePoints) {
    const QVector2D point = QVector2D(corner) + sample;
    bool inside = true;
    for (int e = 0; e < count; ++e) {
      // An edge is a half-plane in window coordinates: (1, 0, -10) keeps the points with x >= 10.
      // A run may pass the end of the list: of 100 edges, first 98 and count 4 test 98, 99, 0 and
      // 1.
      const QVector3D& edge = edges[std::size_t((first + e) % int(edges.size()))];
      inside = inside && edge.x() * point.x() + edge.y() * point.y() + edge.z() >= 0;
    }
    covered += inside ? 1 : 0;
  }
  return covered;
}

}  // namespace

// The band reaches every pixel whose sample points the globe's outline divides, and there
// the edges it names cover the same sample points as the whole outline: a pixel the band
// missed would keep one sample's coverage.
class TOutlineBandTests : public QObject {
  Q_OBJECT

 private slots:
  void bandHoldsEveryDividedPixel_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<float>("tilt");
    QTest::addColumn<QSize>("target");
    QTest::newRow("close, 1920 x 1080") << 7.0 << 0.0f << QSize(1920, 1080);
    QTest::newRow("at rest, tilted") << 15.0 << 23.0f << QSize(1920, 1080);
    QTest::newRow("far, small view") << 39.0 << 60.0f << QSize(400, 300);
    // The farther the globe, the shorter its outline's edges in the window, so one pixel can meet
    // several and a triangle has to name them all.
    QTest::newRow("far away: short edges") << 600.0 << 5.0f << QSize(1920, 1080);
  }
  void bandHoldsEveryDividedPixel() {
    QFETCH(double, distance);
    QFETCH(float, tilt);
    QFETCH(QSize, target);
    const TMeshData mesh = BuildSphereMesh(50, 50);
    QMatrix4x4 meshToClip;
    // Each call multiplies on the right, so a mesh point is scaled first, then tilted, moved and
    // projected last.
    meshToClip.perspective(45, float(target.width()) / float(target.height()), 1, 1000);
    meshToClip.translate(0.3f, -0.2f, float(-distance));
    meshToClip.rotate(tilt, 1, 0.2f, 0);
    meshToClip.scale(10);
    const TOutlineBand band = OutlineBand(mesh, meshToClip, target);
    QVERIFY(!band.Vertices.empty());

    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    std::vector<std::array<QVector2D, 3>> triangles;
    for (std::size_t t = 0; t + 2 < band.Vertices.size(); t += 3) {
      std::array<QVector2D, 3> corners;
      for (int k = 0; k < 3; ++k) {
        const TBandVertex& v = band.Vertices[t + std::size_t(k)];
        // The offset is added after the projection, so it is in pixels whatever the distance.
        corners[std::size_t(k)] = WindowPoint(meshToClip, v.Source.Position, target) +
                                  QVector2D(v.Offset[0], v.Offset[1]);
        left = std::min(left, corners[std::size_t(k)].x());
        right = std::max(right, corners[std::size_t(k)].x());
        bottom = std::min(bottom, corners[std::size_t(k)].y());
        top = std::max(top, corners[std::size_t(k)].y());
      }
      triangles.push_back(corners);
    }
    const int edges = int(band.Edges.size());
    int divided = 0;
    // Goes 2 pixels beyond the band's bounds, so that a divided pixel just outside the band is
    // found and fails. Pixels outside the target are tested as well.
    for (int y = int(std::floor(bottom)) - 2; y <= int(std::ceil(top)) + 2; ++y) {
      for (int x = int(std::floor(left)) - 2; x <= int(std::ceil(right)) + 2; ++x) {
        const QPoint corner(x, y);
        const int covered = Covered(band.Edges, corner, 0, edges);
        if (covered == 0 || covered == 4) continue;
        ++divided;
        const QVector2D middle = QVector2D(corner) + QVector2D(0.5f, 0.5f);
        std::size_t holder = triangles.size();
        for (std::size_t t = 0; t < triangles.size() && holder == triangles.size(); ++t) {
          if (InTriangle(middle, triangles[t][0], triangles[t][1], triangles[t][2])) holder = t;
        }
        QVERIFY2(holder < triangles.size(),
                 qPrintable(QString("pixel (%1, %2) lies outside the band").arg(x).arg(y)));
        // Triangle t starts at vertex 3 t, so holder 7 reads vertex 21. Only this first corner's
        // run is read.
        const TBandVertex& named = band.Vertices[3 * holder];
        // Equal counts mean equal sample points here: the named edges are some of the outline's,
        // so a point inside the whole outline is inside them too.
        QCOMPARE(Covered(band.Edges, corner, named.First, named.Count), covered);
      }
    }
    // Keeps the test from passing because hardly any divided pixel was met.
    QVERIFY2(divided > 40, qPrintable(QString::number(divided)));
  }
};

HELIORA_TEST_CLASS(TOutlineBandTests)

#include "OutlineBandTests.moc"
