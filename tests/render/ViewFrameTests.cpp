#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "RenderFixture.h"
#include "TestRegistry.h"
#include "ViewTestSupport.h"
#include "ui/picture/PictureDecoder.h"

// When the view draws: what asks for a frame and what does not, what it keeps between
// frames, and the windows, contexts and uploads it lives with.
using namespace ViewTestSupport;

namespace {

using TChange = std::function<void(TRenderFixture&)>;

// A view whose context cannot be made current a given number of times, as a driver may
// refuse it now and then.
class TFlakyContextView : public TViewport3D {
 public:
  using TViewport3D::TViewport3D;
  int FailuresLeft = 0;

 protected:
  bool MakeContextCurrent() override {
    if (FailuresLeft == 0) return TViewport3D::MakeContextCurrent();
    --FailuresLeft;
    return false;
  }
};

// Builds the test scene in view, which fills a small window of its own, and shows the
// window; returns once the first frame is drawn and nothing more is asked for.
void ShowTestScene(QWidget& window, TViewport3D& view, TTestScene& scene) {
  scene = BuildTestScene(view.Scene());
  view.SetCamera(scene.Camera);
  view.setGeometry(0, 0, 200, 150);
  window.resize(200, 150);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
  QTRY_VERIFY_WITH_TIMEOUT(view.FramesDrawn() > 0, kPatienceMs);
  SettleView(view);
}

}  // namespace

Q_DECLARE_METATYPE(TChange)

class TViewFrameTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void framesReachTheWindowAsTheDriverSuits();
  void requestsMergeIntoOneFrame();
  void redrawsOnlyWhenAsked_data();
  void redrawsOnlyWhenAsked();
  void keptPictureEqualsAWholeFrame_data();
  void keptPictureEqualsAWholeFrame();
  void noMoreFramesThanTheScreenShows();
  void anOverlaysRepaintDrawsNoFrame();
  void drawsAgainInAnotherWindow();
  void aNewNativeWindowIsWatchedToo();
  void aChangeOutlivesAFrameThatCouldNotBeDrawn();
  void oneUploadStepAtATime();

 private:
  int SettledFrames() { return SettleView(F->View()); }

  std::unique_ptr<TRenderFixture> F;
  // A view whose frames reach the window through OpenGL, as on a GPU.
  std::unique_ptr<TRenderFixture> FOnGpuPath;
};

void TViewFrameTests::initTestCase() {
  F = std::make_unique<TRenderFixture>();
  TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  FOnGpuPath = std::make_unique<TRenderFixture>();
  TViewport3D::ForceFrameDelivery(std::nullopt);
  // Beside the other window, which it must not cover.
  FOnGpuPath->Host().move(F->Host().frameGeometry().right() + 40, F->Host().y());
}

void TViewFrameTests::init() {
  F->Reset();
  F->View().SetBackground(QImage());
  F->View().SetColor(claNull);
}

// Mesa's llvmpipe rasterises on the processor: frames are read back into the kept picture.
void TViewFrameTests::framesReachTheWindowAsTheDriverSuits() {
  QCOMPARE(F->View().FrameDelivery(), TViewport3D::TFrameDelivery::ReadBack);
  QCOMPARE(FOnGpuPath->View().FrameDelivery(), TViewport3D::TFrameDelivery::OpenGL);
  QVERIFY(FOnGpuPath->View().FramesDrawn() > 0);
}

void TViewFrameTests::requestsMergeIntoOneFrame() {
  const int before = SettledFrames();
  F->Scene().Dummy->RotationAngle.SetX(-5);
  F->Scene().Camera->Position.SetZ(-20);
  F->Scene().Disk->SetVisible(true);
  F->Scene().Sphere->RotationAngle.SetY(45);
  F->View().Repaint();
  QCOMPARE(F->View().FramesDrawn(), before);
  QTRY_COMPARE_WITH_TIMEOUT(F->View().FramesDrawn(), before + 1, kPatienceMs);
  // The ring first drawn takes four taps a pixel, and every tap once the view rests: one
  // frame more.
  QCOMPARE(SettledFrames(), before + 2);
}

// Only what changes the picture asks for a frame; copying a picture into a material
// does not (the program repaints after it).
void TViewFrameTests::redrawsOnlyWhenAsked_data() {
  QTest::addColumn<TChange>("change");
  QTest::addColumn<int>("frames");
  auto row = [](const char* name, TChange change, int frames) {
    QTest::newRow(name) << change << frames;
  };
  row(
      "nothing", [](TRenderFixture&) {}, 0);
  row(
      "map copied", [](TRenderFixture& f) { f.Scene().Globe->SetTexture(GradientPicture()); }, 0);
  row(
      "map copied, globe repainted",
      [](TRenderFixture& f) {
        f.Scene().Globe->SetTexture(GradientPicture());
        f.Scene().Sphere->Repaint();
      },
      1);
  row(
      "hidden ring repainted", [](TRenderFixture& f) { f.Scene().Disk->Repaint(); }, 0);
  row(
      "ring material swapped",
      [](TRenderFixture& f) { f.Scene().Disk->SetMaterialSource(f.Scene().Ring); }, 0);
  row(
      "camera moved", [](TRenderFixture& f) { f.Scene().Camera->Position.SetZ(-16); }, 1);
  row(
      "same colour", [](TRenderFixture& f) { f.View().SetColor(claNull); }, 0);
  row(
      "background given", [](TRenderFixture& f) { f.View().SetBackground(GradientPicture()); }, 1);
}

void TViewFrameTests::redrawsOnlyWhenAsked() {
  QFETCH(TChange, change);
  QFETCH(int, frames);
  const int before = SettledFrames();
  change(*F);
  QTRY_COMPARE_WITH_TIMEOUT(F->View().FramesDrawn(), before + frames, kPatienceMs);
  QCOMPARE(SettledFrames(), before + frames);
}

// A frame draws again only what the scene covered or covers; what the view keeps must
// equal a whole frame drawn anew after any run of changes, over a background whose every
// pixel differs, so that a pixel left behind shows. Each change is drawn on its own.
// On both paths: the kept picture, or the OpenGL widget's framebuffer.
void TViewFrameTests::keptPictureEqualsAWholeFrame_data() {
  QTest::addColumn<QList<TChange>>("changes");
  QTest::addColumn<bool>("onGpuPath");
  auto spin = [](TRenderFixture& f) {
    f.Scene().Sphere->RotationAngle.SetY(f.Scene().Sphere->RotationAngle.Y() - 7);
  };
  auto ring = [](bool shown) {
    return [shown](TRenderFixture& f) { f.Scene().Disk->SetVisible(shown); };
  };
  auto cameraZ = [](float z) {
    return [z](TRenderFixture& f) { f.Scene().Camera->Position.SetZ(z); };
  };
  auto rig = [](float x, float y) {
    return [x, y](TRenderFixture& f) {
      f.Scene().Dummy->RotationAngle.SetX(x);
      f.Scene().Dummy->RotationAngle.SetY(y);
    };
  };
  const auto row = [](const char* name) {
    struct TRow {
      const char* Name;
      void operator<<(const QList<TChange>& changes) const {
        QTest::addRow("%s", Name) << changes << false;
        QTest::addRow("%s, OpenGL widget", Name) << changes << true;
      }
    };
    return TRow{name};
  };
  row("globe spun") << QList<TChange>{spin, spin, spin};
  row("ring shown, spun") << QList<TChange>{ring(true), spin, spin};
  row("ring hidden") << QList<TChange>{ring(true), spin, ring(false)};
  row("map changed") << QList<TChange>{[](TRenderFixture& f) {
    f.Scene().Globe->SetTexture(GradientPicture());
    f.Scene().Sphere->Repaint();
  }};
  row("rig turned") << QList<TChange>{ring(true), rig(-30, 20), rig(-60, 80)};
  row("camera nearer, farther") << QList<TChange>{ring(true), cameraZ(-9), cameraZ(-25),
                                                  cameraZ(-40)};
  row("camera inside the globe, out again") << QList<TChange>{cameraZ(-3), cameraZ(-15)};
  row("rig turned round, back") << QList<TChange>{rig(0, 180), spin, rig(0, 0)};
  row("colour, background") << QList<TChange>{
      [](TRenderFixture& f) { f.View().SetColor(0x80102030); }, spin,
      [](TRenderFixture& f) { f.View().SetBackground(GradientPicture()); },
      [](TRenderFixture& f) { f.View().SetColor(claNull); }};
  row("view resized") << QList<TChange>{[](TRenderFixture& f) { f.SetViewSize({333, 201}); }, spin};
}

void TViewFrameTests::keptPictureEqualsAWholeFrame() {
  QFETCH(QList<TChange>, changes);
  QFETCH(bool, onGpuPath);
  std::unique_ptr<TRenderFixture>& F = onGpuPath ? FOnGpuPath : this->F;
  if (onGpuPath) {
    F->Reset();
    F->View().SetColor(claNull);
  }
  QImage stripes(64, 48, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < stripes.height(); ++y) {
    for (int x = 0; x < stripes.width(); ++x) stripes.setPixel(x, y, qRgb(4 * x, 5 * y, 90));
  }
  F->View().SetBackground(stripes);
  F->View().GrabFrame();
  for (const TChange& change : changes) {
    change(*F);
    F->View().GrabFrame();
  }
  const QImage kept = F->View().GrabFrame();
  const QImage whole = F->View().WholeFrame();
  QCOMPARE(kept.size(), F->DeviceSize());
  QCOMPARE(whole.size(), kept.size());
  if (kept == whole) return;
  const QString differing = FirstDifference(kept, whole, "whole frame");
  QVERIFY2(differing.isEmpty(), qPrintable(differing));
}

// Asked for a frame every millisecond, the view draws no more frames than the screen
// refreshes in the time.
void TViewFrameTests::noMoreFramesThanTheScreenShows() {
  const double refresh = F->View().screen()->refreshRate();
  const int before = SettledFrames();
  QTimer asker;
  QObject::connect(&asker, &QTimer::timeout, [this] {
    F->Scene().Sphere->RotationAngle.SetY(F->Scene().Sphere->RotationAngle.Y() - 0.01f);
  });
  QElapsedTimer clock;
  clock.start();
  asker.start(1);
  QTest::qWait(1000);
  asker.stop();
  const double seconds = double(clock.elapsed()) / 1000;
  const int frames = F->View().FramesDrawn() - before;
  QVERIFY2(frames > 0, "no frame drawn");
  QVERIFY2(frames <= refresh * seconds + 1,
           qPrintable(QString("%1 frames in %2 s at %3 Hz").arg(frames).arg(seconds).arg(refresh)));
}

// A widget over the view repaints from the view's kept picture: its new text shows, and
// no 3D frame is drawn for it.
void TViewFrameTests::anOverlaysRepaintDrawsNoFrame() {
  QLabel caption(QStringLiteral("Earth"), &F->View());
  caption.setGeometry(10, 10, 120, 30);
  caption.show();
  const int before = SettledFrames();
  const QImage earth = caption.grab().toImage();
  caption.setText(QStringLiteral("Saturn"));
  QTRY_VERIFY_WITH_TIMEOUT(caption.grab().toImage() != earth, kPatienceMs);
  QCOMPARE(SettledFrames(), before);
}

// Moved into another window the view draws the scene as before.
void TViewFrameTests::drawsAgainInAnotherWindow() {
  QWidget first, second;
  auto* view = new TViewport3D(&first);
  const TTestScene scene = BuildTestScene(view->Scene());
  view->SetCamera(scene.Camera);
  view->setGeometry(0, 0, 200, 150);
  first.resize(200, 150);
  first.show();
  QVERIFY(QTest::qWaitForWindowExposed(&first, kPatienceMs));
  QTRY_VERIFY_WITH_TIMEOUT(view->FramesDrawn() > 0, kPatienceMs);
  const QImage before = view->MakeScreenshot();

  view->setParent(&second);
  view->show();
  second.resize(200, 150);
  second.show();
  QVERIFY(QTest::qWaitForWindowExposed(&second, kPatienceMs));
  const int frames = view->FramesDrawn();
  view->Repaint();
  QTRY_VERIFY_WITH_TIMEOUT(view->FramesDrawn() > frames, kPatienceMs);
  QCOMPARE(view->MakeScreenshot(), before);
}

// A view added to a window already shown, its frames through the OpenGL widget: Qt makes the
// window's native window anew for it, and the view follows the new one. Wholly covered by
// another window, it draws nothing; seen again, it draws what changed meanwhile.
void TViewFrameTests::aNewNativeWindowIsWatchedToo() {
  QWidget host;
  host.setGeometry(F->Host().geometry().translated(0, 200));
  host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host, kPatienceMs));
  const WId first = host.winId();
  TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  auto* view = new TViewport3D(&host);
  const TTestScene scene = BuildTestScene(view->Scene());
  view->SetCamera(scene.Camera);
  view->setGeometry(host.rect());
  view->show();
  QTRY_VERIFY_WITH_TIMEOUT(view->FramesDrawn() > 0, kPatienceMs);
  TViewport3D::ForceFrameDelivery(std::nullopt);
  QCOMPARE(view->FrameDelivery(), TViewport3D::TFrameDelivery::OpenGL);
  QVERIFY2(host.winId() != first, "the window's native window was not made anew");
  QVERIFY(QTest::qWaitForWindowExposed(&host, kPatienceMs));

  QWidget cover;
  cover.setWindowFlag(Qt::WindowStaysOnTopHint);
  cover.setGeometry(host.screen()->geometry());
  cover.show();
  QVERIFY(QTest::qWaitForWindowExposed(&cover, kPatienceMs));
  QTest::qWait(kSettleMs);  // frames asked for before the window was covered
  const int frames = view->FramesDrawn();
  for (int change = 0; change < 10; ++change) {
    view->Repaint();
    QTest::qWait(30);
  }
  QTest::qWait(kSettleMs);
  QCOMPARE(view->FramesDrawn(), frames);
  cover.hide();
  QTRY_VERIFY_WITH_TIMEOUT(view->FramesDrawn() > frames, kPatienceMs);
}

// When the context cannot be made current for a frame, the change is not lost: the frame
// is drawn again, and the view shows the scene as it is.
void TViewFrameTests::aChangeOutlivesAFrameThatCouldNotBeDrawn() {
  QWidget window;
  auto* view = new TFlakyContextView(&window);
  TTestScene scene;
  ShowTestScene(window, *view, scene);
  if (QTest::currentTestFailed()) return;
  const int frames = view->FramesDrawn();
  view->FailuresLeft = 1;
  scene.Sphere->RotationAngle.SetY(-40);
  QTRY_VERIFY_WITH_TIMEOUT(view->FramesDrawn() > frames, kPatienceMs);
  QCOMPARE(view->FailuresLeft, 0);
  SettleView(*view);
  QCOMPARE(view->GrabFrame(), view->WholeFrame());
}

// However many decoded-picture notices come while an upload step waits in the event loop,
// one pass of the loop uploads one band, so that input and frames come between bands.
void TViewFrameTests::oneUploadStepAtATime() {
  QWidget window;
  auto* view = new TViewport3D(&window);
  TTestScene scene;
  ShowTestScene(window, *view, scene);
  if (QTest::currentTestFailed()) return;
  // 16 MiB: four bands.
  const TPictureHandle tall(UniformPicture(qRgba(10, 20, 30, 255), QSize(1024, 4096)));
  const int before = view->UploadSteps();
  view->UploadAhead(tall);
  emit TPictureDecoder::Shared().PictureDecoded();
  emit TPictureDecoder::Shared().PictureDecoded();
  QCoreApplication::sendPostedEvents();
  QVERIFY2(view->UploadSteps() - before <= 1,
           qPrintable(QString("%1 bands in one pass").arg(view->UploadSteps() - before)));
  QTRY_VERIFY_WITH_TIMEOUT(view->HasTexture(tall), kPatienceMs);
  QCOMPARE(view->UploadSteps() - before, 4);
}

HELIORA_TEST_CLASS(TViewFrameTests)

#include "ViewFrameTests.moc"
