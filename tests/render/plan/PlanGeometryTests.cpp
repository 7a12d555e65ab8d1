#include <QTest>
#include <cmath>
#include <optional>

#include "TestRegistry.h"
#include "render/plan/AlignedToView.h"
#include "render/plan/DrawnShape.h"
#include "render/plan/FramePlan.h"
#include "render/plan/OutlineBand.h"
#include "render/plan/RingView.h"
#include "render/plan/ShapeArea.h"
#include "scene/Disk.h"
#include "scene/Sphere.h"

Q_DECLARE_METATYPE(std::optional<QRect>)
Q_DECLARE_METATYPE(std::optional<TPictureFacts>)

namespace {

constexpr QSize kTarget(640, 480);

// Seen from eye, looking at the origin, y up, with a 45 degree view.
QMatrix4x4 SceneToClip(QVector3D eye) {
  QMatrix4x4 projection, view;
  projection.perspective(45, float(kTarget.width()) / float(kTarget.height()), 1, 1000);
  view.lookAt(eye, QVector3D(0, 0, 0), QVector3D(0, 1, 0));
  return projection * view;
}

// Window pixels, y up, of a scene point.
QVector2D WindowOf(const QMatrix4x4& toClip, QVector3D point) {
  const QVector4D clip = toClip * QVector4D(point, 1);
  return {(clip.x() / clip.w() + 1) / 2 * float(kTarget.width()),
          (clip.y() / clip.w() + 1) / 2 * float(kTarget.height())};
}

QVector3D Times(const QMatrix3x3& m, QVector3D v) {
  return {m(0, 0) * v.x() + m(0, 1) * v.y() + m(0, 2) * v.z(),
          m(1, 0) * v.x() + m(1, 1) * v.y() + m(1, 2) * v.z(),
          m(2, 0) * v.x() + m(2, 1) * v.y() + m(2, 2) * v.z()};
}

QMatrix4x4 Turned(float degrees, QVector3D axis, QVector3D moved = {}, float scale = 1) {
  QMatrix4x4 m;
  m.translate(moved);
  m.rotate(degrees, axis);
  m.scale(scale);
  return m;
}

bool Near(const QMatrix4x4& a, const QMatrix4x4& b, float within) {
  for (int i = 0; i < 16; ++i) {
    if (std::abs(a.constData()[i] - b.constData()[i]) > within) return false;
  }
  return true;
}

// A symmetric picture's facts: size texels square, its centre of symmetry at centre, clear
// within clear texels of it.
TPictureFacts SymmetricFacts(int size, QPointF centre, float clear) {
  TPictureFacts facts;
  facts.Size = QSize(size, size);
  facts.Symmetry = TRotationalSymmetry{centre, clear};
  return facts;
}

}  // namespace

// What a frame's plan works out before anything is drawn: where the ring lies in the window,
// how a symmetric ring is laid, where shapes fall, which triangles of a ring are drawn and
// where the globe hides it.
class TPlanGeometryTests : public QObject {
  Q_OBJECT

 private slots:
  void ringViewFindsTheRingUnderAPixel_data() {
    QTest::addColumn<QMatrix4x4>("ringToScene");
    QTest::addColumn<QVector3D>("eye");
    QTest::newRow("face on") << Turned(90, {1, 0, 0}, {}, 20) << QVector3D(0, 0, 40);
    QTest::newRow("tilted") << Turned(70, {1, 0.2f, 0}, {}, 20) << QVector3D(0, 0, 40);
    QTest::newRow("moved and turned")
        << Turned(25, {0.3f, 1, 0.5f}, {2, -1, 3}, 15) << QVector3D(5, 8, 40);
    QTest::newRow("from close by") << Turned(10, {1, 0, 0}, {}, 30) << QVector3D(0, 4, 12);
  }
  // A point of the ring's plane reaches the window where the projection puts it, and the
  // window point leads back to it, to a thousandth of a pixel and of the ring.
  void ringViewFindsTheRingUnderAPixel() {
    QFETCH(QMatrix4x4, ringToScene);
    QFETCH(QVector3D, eye);
    TSphere globe;
    globe.Scale.SetPoint(10, 10, 10);
    const QMatrix4x4 sceneToClip = SceneToClip(eye);
    const TRingView view = RingViewOf(ringToScene, 0.75f, globe, sceneToClip, eye, kTarget);
    QVERIFY(view.ShowsArea);
    QCOMPARE(view.Opacity, 0.75f);
    QCOMPARE(view.Eye, eye);
    QCOMPARE(view.Globe, QVector4D(0, 0, 0, 5));
    for (const QVector2D ring : {QVector2D(0, 0), QVector2D(0.5f, 0), QVector2D(0.2f, -0.3f)}) {
      const QVector2D expected =
          WindowOf(sceneToClip * ringToScene, QVector3D(ring.x(), 0, ring.y()));
      const QVector3D window = Times(view.RingToWindow, QVector3D(ring, 1));
      QVERIFY((window.toVector2D() / window.z() - expected).length() < 1e-3f);
      const QVector3D back = Times(view.WindowToRing, QVector3D(expected, 1));
      QVERIFY((back.toVector2D() / back.z() - ring).length() < 1e-3f);
    }
  }

  void ringSeenEdgeOnShowsNoArea() {
    TSphere globe;
    const QVector3D eye(0, 0, 40);
    const TRingView view =
        RingViewOf(Turned(0, {1, 0, 0}, {}, 20), 1, globe, SceneToClip(eye), eye, kTarget);
    QVERIFY(!view.ShowsArea);
    QMatrix3x3 zero;
    zero.fill(0);
    QCOMPARE(view.WindowToRing, zero);
  }

  void alignedToViewWhateverTheTurn_data() {
    QTest::addColumn<QMatrix4x4>("toView");
    QTest::addColumn<float>("turn");
    QTest::newRow("tilted, a little turned") << Turned(70, {1, 0.2f, 0}, {0, 0, -30}) << 10.0f;
    QTest::newRow("tilted, turned back") << Turned(70, {1, 0.2f, 0}, {0, 0, -30}) << -130.0f;
    QTest::newRow("flat, half turned") << Turned(5, {1, 0, 0}, {1, 2, -30}, 3) << 180.0f;
    QTest::newRow("upright on the view's x") << Turned(90, {0, 0, 1}, {0, 0, -30}) << 75.0f;
  }
  // The same transform whatever the element was turned by about its own Y axis, its X axis
  // along the view's X laid into the element's plane (along Z where X stands upright on it).
  void alignedToViewWhateverTheTurn() {
    QFETCH(QMatrix4x4, toView);
    QFETCH(float, turn);
    QMatrix4x4 turned = toView;
    turned.rotate(turn, 0, 1, 0);
    const QMatrix4x4 aligned = AlignedToView(toView);
    QVERIFY(Near(AlignedToView(turned), aligned, 1e-4f));
    const QVector3D normal = aligned.mapVector(QVector3D(0, 1, 0)).normalized();
    QVector3D wanted = QVector3D(1, 0, 0) - normal * normal.x();
    if (wanted.lengthSquared() < 0.01f) wanted = QVector3D(0, 0, 1) - normal * normal.z();
    const QVector3D x = aligned.mapVector(QVector3D(1, 0, 0)).normalized();
    QVERIFY((x - wanted.normalized()).length() < 1e-4f);
  }

  void shapeArea_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("w");
    QTest::addColumn<std::optional<QRect>>("area");
    QTest::addColumn<QRect>("window");
    // A square from left to right across the target's clip space, y as x; its vertices at w.
    // Inside: pixels 160 to 480 across, 120 to 360 down, and the margin about them.
    QTest::newRow("inside") << -0.5f << 0.5f << 1.0f
                            << std::optional(QRect(QPoint(158, 118), QPoint(482, 362)))
                            << QRect(QPoint(158, 117), QPoint(482, 361));
    QTest::newRow("beyond the top right")
        << 0.5f << 1.5f << 1.0f << std::optional(QRect(QPoint(478, 0), QPoint(639, 122)))
        << QRect(QPoint(478, 357), QPoint(639, 479));
    QTest::newRow("far outside") << 40.0f << 50.0f << 1.0f << std::optional(QRect()) << QRect();
    QTest::newRow("behind the eye")
        << -0.5f << 0.5f << -1.0f << std::optional<QRect>() << QRect(QPoint(0, 0), kTarget);
  }
  void shapeArea() {
    QFETCH(float, left);
    QFETCH(float, right);
    QFETCH(float, w);
    QFETCH(std::optional<QRect>, area);
    QFETCH(QRect, window);
    TMeshData mesh;
    for (const float x : {left, right}) {
      for (const float y : {left, right}) mesh.Vertices.push_back({{x * w, y * w, 0}, {}, {}});
    }
    QMatrix4x4 toClip;  // w from the position's z: (x, y, 0, 1) scaled by w
    toClip(3, 3) = w;
    const std::optional<QRect> found = ShapeArea(mesh, toClip, kTarget);
    QCOMPARE(found.has_value(), area.has_value());
    if (found) QCOMPARE(*found, *area);
    if (window.isEmpty()) {
      QVERIFY(WindowArea(found, kTarget).isEmpty());
    } else {
      QCOMPARE(WindowArea(found, kTarget), window);
    }
  }

  void hiddenDiscLiesInsideTheOutline_data() {
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("hides");
    QTest::newRow("near") << 20.0f << true;
    QTest::newRow("far") << 300.0f << true;
    QTest::newRow("too far to hide a pixel") << 5000.0f << false;
  }
  // Inside every edge of the band by three pixels and a hundredth of its depth there.
  void hiddenDiscLiesInsideTheOutline() {
    QFETCH(float, distance);
    QFETCH(bool, hides);
    const QMatrix4x4 meshToClip = SceneToClip({0, 0, distance}) * Turned(30, {1, 1, 0}, {}, 10);
    const TOutlineBand band = OutlineBand(BuildSphereMesh(50, 50), meshToClip, kTarget);
    QVERIFY(!band.Edges.empty());
    const QVector3D disc = HiddenDisc(band, meshToClip, kTarget);
    QCOMPARE(disc.z() > 0, hides);
    if (!hides) return;
    QVERIFY((disc.toVector2D() - WindowOf(meshToClip, {})).length() < 1e-3f);
    for (const QVector3D& edge : band.Edges) {
      const float inside = edge.x() * disc.x() + edge.y() * disc.y() + edge.z();
      QVERIFY(inside - disc.z() >= 3 + 0.0099f * inside);
    }
  }

  void noHiddenDiscBehindTheEye() {
    const QMatrix4x4 behind = SceneToClip({0, 0, 40}) * Turned(0, {1, 0, 0}, {0, 0, 60});
    const TOutlineBand band =
        OutlineBand(BuildSphereMesh(20, 20), SceneToClip({0, 0, 40}), kTarget);
    QCOMPARE(HiddenDisc(band, behind, kTarget), QVector3D());
  }

  void ringIndicesLeaveOutTheClearMiddle_data() {
    QTest::addColumn<int>("caps");
    QTest::addColumn<std::optional<TPictureFacts>>("facts");
    QTest::addColumn<int>("skippedRings");
    QTest::newRow("no picture") << 10 << std::optional<TPictureFacts>() << 0;
    QTest::newRow("a picture not symmetric") << 10 << std::optional(TPictureFacts()) << 0;
    QTest::newRow("clear to 46 %") << 10 << std::optional(SymmetricFacts(100, {50, 50}, 23)) << 4;
    QTest::newRow("clear to 46 %, off the middle")
        << 10 << std::optional(SymmetricFacts(100, {53, 54}, 23)) << 3;
    QTest::newRow("clear to the rim")
        << 30 << std::optional(SymmetricFacts(64, {32, 32}, 40)) << 29;
    QTest::newRow("one ring") << 1 << std::optional(SymmetricFacts(64, {32, 32}, 20)) << 0;
  }
  // Every triangle left out lies within the clear radius; the triangles drawn are those of
  // one face after them.
  void ringIndicesLeaveOutTheClearMiddle() {
    QFETCH(int, caps);
    QFETCH(std::optional<TPictureFacts>, facts);
    QFETCH(int, skippedRings);
    TDisk disk;
    disk.SetSubdivisionsAxes(12);
    disk.SetSubdivisionsCap(caps);
    disk.TwoSide = true;
    const TIndexRange range = RingIndexRange(disk, facts ? &*facts : nullptr);
    const int face = int(disk.Mesh().Indices.size()) / 2;
    QCOMPARE(range.First, DiskRingFirstIndex(12, skippedRings));
    QCOMPARE(range.First + range.Count, face);
    if (!facts || !facts->Symmetry) return;
    const TRotationalSymmetry& symmetry = *facts->Symmetry;
    const float texels = float(facts->Size.width());
    for (int i = 0; i < range.First; ++i) {
      const QVector3D p = disk.Mesh().Vertices[disk.Mesh().Indices[std::size_t(i)]].Position;
      const QPointF texel((0.5f + p.x()) * texels, (0.5f - p.z()) * texels);
      const QPointF off = texel - symmetry.Centre;
      QVERIFY(std::hypot(off.x(), off.y()) <= symmetry.ClearRadius + 1e-3);
    }
  }

  void rimVerticesAloneBeyondTheRimTest_data() {
    QTest::addColumn<int>("caps");
    for (const int caps : {1, 2, 30, 49, 50, 100}) {
      QTest::newRow(qPrintable(QString("%1 rings").arg(caps))) << caps;
    }
  }
  void rimVerticesAloneBeyondTheRimTest() {
    QFETCH(int, caps);
    TDisk disk;
    disk.SetSubdivisionsCap(caps);
    const float rimInside = RimInsideSquared(disk);
    for (const TMeshVertex& vertex : disk.Mesh().Vertices) {
      const float squared =
          vertex.Position.x() * vertex.Position.x() + vertex.Position.z() * vertex.Position.z();
      const bool rim = std::abs(std::sqrt(squared) - 0.5f) < 1e-4f;
      QCOMPARE(squared > rimInside, rim);
    }
  }

  void symmetricRingLaidTheSameWhateverItsTurn_data() {
    QTest::addColumn<float>("turn");
    QTest::newRow("a little") << 7.0f;
    QTest::newRow("much") << 133.0f;
  }
  // Turned about its own Y axis by its spin, a two-sided disc of a symmetric picture is laid
  // as it was; one-sided or of a picture not symmetric, as its transform places it.
  void symmetricRingLaidTheSameWhateverItsTurn() {
    QFETCH(float, turn);
    TDisk ring;
    ring.TwoSide = true;
    ring.Scale.SetPoint(22, 22, 22);
    ring.RotationAngle.SetX(-70);
    const TPictureFacts facts = SymmetricFacts(128, {64, 64}, 10);
    const QMatrix4x4 before = DrawnMeshToScene(ring, &facts);
    ring.RotationAngle.SetY(turn);
    QVERIFY(Near(DrawnMeshToScene(ring, &facts), before, 1e-3f));
    QVERIFY(!Near(ring.MeshToViewMatrix(), before, 1e-3f));
    QCOMPARE(DrawnMeshToScene(ring, nullptr), ring.MeshToViewMatrix());
    const TPictureFacts notSymmetric;
    QCOMPARE(DrawnMeshToScene(ring, &notSymmetric), ring.MeshToViewMatrix());
    ring.TwoSide = false;
    QCOMPARE(DrawnMeshToScene(ring, &facts), ring.MeshToViewMatrix());
  }
};

HELIORA_TEST_CLASS(TPlanGeometryTests)
#include "PlanGeometryTests.moc"
