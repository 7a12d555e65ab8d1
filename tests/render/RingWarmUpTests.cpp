#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "TestRegistry.h"
#include "render/frame/ViewRenderer.h"
#include "scene/Scene3D.h"
#include "ui/view/OpenGLDriver.h"

// A ring's pictures drawn ahead off the screen between two frames of a view leave the
// second frame as it would have been without them: the same pixels drawn again, the same
// picture, the ring's layer kept or made as the frame asked.
namespace {

using TChange = std::function<void(TTestScene&)>;

constexpr QSize kViewSize(331, 247);

// A view of the test scene, with a globe and a ring picture of its own.
struct TView {
  TScene3D Root;
  TTestScene Scene = BuildTestScene(Root);
  TViewRenderer Renderer;
  QImage Frame;

  explicit TView(const QImage& ring) {
    Scene.Globe->SetTexture(GradientPicture());
    Scene.Ring->SetTexture(ring);
    Scene.Disk->SetVisible(true);
    Scene.Dummy->RotationAngle.SetX(-20);
  }
  QRect Update() { return Renderer.UpdateFrame(Root, Scene.Camera, claNull, kViewSize, Frame); }
};

}  // namespace

Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(TRingDetail)

class TRingWarmUpTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    FContext.setFormat(ViewFormat());
    QVERIFY(FContext.create());
    FSurface.setFormat(FContext.format());
    FSurface.create();
    QVERIFY(FContext.makeCurrent(&FSurface));
    QVERIFY2(FContext.format().version() >= qMakePair(3, 3), "no OpenGL 3.3 context");
  }
  void cleanupTestCase() { FContext.doneCurrent(); }

  void aWarmUpBetweenFramesChangesNothing_data() {
    QTest::addColumn<TRingDetail>("detail");
    QTest::addColumn<TChange>("change");
    const TChange spin = [](TTestScene& s) { s.Sphere->RotationAngle.SetY(-7); };
    const TChange turn = [](TTestScene& s) { s.Dummy->RotationAngle.SetX(-24); };
    const TChange hide = [](TTestScene& s) { s.Disk->SetVisible(false); };
    QTest::newRow("globe spun, view at rest") << TRingDetail::Whole << spin;
    QTest::newRow("globe spun, view moving") << TRingDetail::Moving << spin;
    QTest::newRow("view turned, moving") << TRingDetail::Moving << turn;
    QTest::newRow("view turned, resting") << TRingDetail::Resting << turn;
    QTest::newRow("ring hidden") << TRingDetail::Whole << hide;
  }

  void aWarmUpBetweenFramesChangesNothing() {
    QFETCH(TRingDetail, detail);
    QFETCH(TChange, change);
    TView plain(RingPicture()), warmedUp(RingPicture());
    for (TView* view : {&plain, &warmedUp}) {
      QVERIFY(view->Renderer.IsValid());
      QVERIFY(!view->Update().isEmpty());
      view->Renderer.SetRingDetail(detail);
    }
    int steps = 0;
    while (warmedUp.Renderer.WarmUpNextRing()) ++steps;
    QCOMPARE(steps, TSceneRenderer::kRingWarmUpSteps);
    change(plain.Scene);
    change(warmedUp.Scene);
    QCOMPARE(warmedUp.Update(), plain.Update());
    QCOMPARE(warmedUp.Renderer.RingLayersMade(), plain.Renderer.RingLayersMade());
    QCOMPARE(warmedUp.Renderer.HoldsQuickRingLayer(), plain.Renderer.HoldsQuickRingLayer());
    QCOMPARE(warmedUp.Frame, plain.Frame);
    // A quick layer is made for a view in motion, which a whole frame is not drawn with.
    if (plain.Renderer.HoldsQuickRingLayer()) return;
    QCOMPARE(warmedUp.Frame, warmedUp.Renderer.WholeFrame(warmedUp.Root, warmedUp.Scene.Camera,
                                                          claNull, kViewSize));
  }

 private:
  // Looks the same turned about its middle, as a ring system's picture does: clear inside
  // a third of its width and beyond its rim, translucent bands between.
  static QImage RingPicture() {
    constexpr int kSize = 128;
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float r = std::hypot(float(x) + 0.5f - kSize / 2, float(y) + 0.5f - kSize / 2);
        const int alpha = r < kSize / 3.0f || r > kSize / 2 - 2 ? 0 : int(r / 8) % 2 ? 200 : 90;
        picture.setPixel(x, y, qRgba(alpha * 3 / 4, alpha / 2, alpha / 4, alpha));
      }
    }
    return picture;
  }

  QOpenGLContext FContext;
  QOffscreenSurface FSurface;
};

HELIORA_TEST_CLASS(TRingWarmUpTests)

#include "RingWarmUpTests.moc"
