#include <QElapsedTimer>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "TestRegistry.h"
#include "render/resources/TextureUpload.h"
#include "render/target/ViewQuad.h"
#include "ui/picture/PictureDecoder.h"

namespace {

// A quiet spell this long means the view has drawn what it was asked for; nothing is
// timed by it.
constexpr int kSettleMs = 300;
// How long a loaded machine may take to show a window or draw a frame.
constexpr int kPatienceMs = 30000;

QVector4D Rgba(QRgb value) {
  return QVector4D(qRed(value), qGreen(value), qBlue(value), qAlpha(value));
}

float MaxDifference(const QVector4D& a, const QVector4D& b) {
  const QVector4D d = a - b;
  return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())});
}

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

// The first pixel in which two pictures of one size differ, as a message; empty when none
// does.
QString FirstDifference(const QImage& shown, const QImage& expected, const char* expectedName) {
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      return QString("pixel %1, %2: %3, %4 %5")
          .arg(x)
          .arg(y)
          .arg(shown.pixel(x, y), 8, 16)
          .arg(QString::fromUtf8(expectedName))
          .arg(expected.pixel(x, y), 8, 16);
    }
  }
  return {};
}

// A premultiplied picture of random pixels, the same for every run.
QImage NoisePicture(QSize size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator random(7);
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int alpha = random.bounded(256);
      row[x] = qRgba(random.bounded(alpha + 1), random.bounded(alpha + 1),
                     random.bounded(alpha + 1), alpha);
    }
  }
  return picture;
}

// The picture stretched over a framebuffer of that size by the driver's bilinear sampling,
// in a context of its own; top row first.
QImage DriverStretched(const QImage& picture, QSize size) {
  QOffscreenSurface surface;
  surface.setFormat(QSurfaceFormat::defaultFormat());
  surface.create();
  QOpenGLContext context;
  context.setFormat(QSurfaceFormat::defaultFormat());
  if (!context.create() || !context.makeCurrent(&surface)) return {};
  QImage stretched;
  {
    std::unique_ptr<QOpenGLTexture> texture;
    UploadTexture(texture, picture);
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    QOpenGLFramebufferObject target(size, format);
    target.bind();
    QOpenGLFunctions* gl = context.functions();
    gl->glViewport(0, 0, size.width(), size.height());
    gl->glClearColor(0, 0, 0, 0);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    TViewQuad quad;
    quad.Draw(texture->textureId(), true, TComposition::Over);
    stretched = target.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  context.doneCurrent();
  return stretched;
}

// Waits until a while passes without a frame of view.
void SettleView(const TViewport3D& view) {
  int frames = 0;
  do {
    frames = view.FramesDrawn();
    QTest::qWait(kSettleMs);
  } while (view.FramesDrawn() != frames);
}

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

class TViewTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void openGL33Core();
  void drawsInDevicePixels_data();
  void drawsInDevicePixels();
  void screenshotIsTransparentAroundTheGlobe();
  void viewWithoutAreaHasNoPicture();
  void screenshotHoldsVisibleChildren_data();
  void screenshotHoldsVisibleChildren();
  void backgroundStretchedBehindTheScene();
  void backgroundStretchedAsTheDriverStretches_data();
  void backgroundStretchedAsTheDriverStretches();
  void sceneComposedOverTheBackground();
  void requestsMergeIntoOneFrame();
  void redrawsOnlyWhenAsked_data();
  void redrawsOnlyWhenAsked();
  void framesReachTheWindowAsTheDriverSuits();
  void keptPictureEqualsAWholeFrame_data();
  void keptPictureEqualsAWholeFrame();
  void noMoreFramesThanTheScreenShows();
  void anOverlaysRepaintDrawsNoFrame();
  void drawsAgainInAnotherWindow();
  void aNewNativeWindowIsWatchedToo();
  void aChangeOutlivesAFrameThatCouldNotBeDrawn();
  void oneUploadStepAtATime();

 private:
  // Waits until a while passes without a frame; the frames drawn by then.
  int SettledFrames();

  std::unique_ptr<TRenderFixture> F;
  // A view whose frames reach the window through OpenGL, as on a GPU.
  std::unique_ptr<TRenderFixture> FOnGpuPath;
};

void TViewTests::initTestCase() {
  F = std::make_unique<TRenderFixture>();
  TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  FOnGpuPath = std::make_unique<TRenderFixture>();
  TViewport3D::ForceFrameDelivery(std::nullopt);
  // Beside the other window, which it must not cover.
  FOnGpuPath->Host().move(F->Host().frameGeometry().right() + 40, F->Host().y());
}

// Mesa's llvmpipe rasterises on the processor: frames are read back into the kept picture.
void TViewTests::framesReachTheWindowAsTheDriverSuits() {
  QCOMPARE(F->View().FrameDelivery(), TViewport3D::TFrameDelivery::ReadBack);
  QCOMPARE(FOnGpuPath->View().FrameDelivery(), TViewport3D::TFrameDelivery::OpenGL);
  QVERIFY(FOnGpuPath->View().FramesDrawn() > 0);
}

void TViewTests::init() {
  F->Reset();
  F->View().SetBackground(QImage());
  F->View().SetColor(claNull);
}

int TViewTests::SettledFrames() {
  int frames = 0;
  do {
    frames = F->View().FramesDrawn();
    QTest::qWait(kSettleMs);
  } while (F->View().FramesDrawn() != frames);
  return frames;
}

void TViewTests::openGL33Core() {
  const QSurfaceFormat format = F->View().Context()->format();
  QVERIFY(format.version() >= qMakePair(3, 3));
  QCOMPARE(format.profile(), QSurfaceFormat::CoreProfile);
}

// Logical size times the display scale, rounded: 333 x 201 at 1.5 is 500 x 302.
void TViewTests::drawsInDevicePixels_data() {
  QTest::addColumn<QSize>("logicalSize");
  QTest::newRow("400 x 300") << QSize(400, 300);
  QTest::newRow("333 x 201") << QSize(333, 201);
}

void TViewTests::drawsInDevicePixels() {
  QFETCH(QSize, logicalSize);
  F->SetViewSize(logicalSize);
  const qreal scale = F->View().devicePixelRatioF();
  QCOMPARE(scale, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                      ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                      : 1.0);
  const QSize device(qRound(logicalSize.width() * scale), qRound(logicalSize.height() * scale));
  QCOMPARE(F->View().MakeScreenshot().size(), device);
  QCOMPARE(F->View().GrabFrame().size(), device);
}

void TViewTests::screenshotIsTransparentAroundTheGlobe() {
  const QImage shot = F->View().MakeScreenshot();
  QCOMPARE(shot.format(), QImage::Format_ARGB32_Premultiplied);
  const int w = shot.width(), h = shot.height();
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
    QCOMPARE(PixelAt(shot, corner), QVector4D());
  }
  QCOMPARE(PixelAt(shot, {w / 2, h / 2}).w(), 255.0f);
}

void TViewTests::viewWithoutAreaHasNoPicture() {
  QTest::failOnWarning(QRegularExpression(".*"));
  F->SetViewSize({0, 0});
  QVERIFY(F->View().MakeScreenshot().isNull());
  F->SetViewSize({300, 0});
  QVERIFY(F->View().MakeScreenshot().isNull());
}

// A caption inside the view is drawn over the scene at the view's display scale, and
// only while shown.
void TViewTests::screenshotHoldsVisibleChildren_data() {
  QTest::addColumn<bool>("shown");
  QTest::newRow("caption shown") << true;
  QTest::newRow("caption hidden") << false;
}

void TViewTests::screenshotHoldsVisibleChildren() {
  QFETCH(bool, shown);
  QLabel caption(&F->View());
  caption.setGeometry(10, 10, 40, 20);
  caption.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0xFF, 0x20, 0x10));
  caption.setPalette(palette);
  caption.setVisible(shown);
  const QImage shot = F->View().MakeScreenshot();
  const qreal scale = F->View().devicePixelRatioF();
  auto device = [scale](int x, int y) { return QPoint(int(x * scale), int(y * scale)); };
  const QVector4D inside = shown ? QVector4D(0xFF, 0x20, 0x10, 0xFF) : QVector4D();
  QCOMPARE(PixelAt(shot, device(11, 11)), inside);
  QCOMPARE(PixelAt(shot, device(48, 28)), inside);
  QCOMPARE(PixelAt(shot, device(52, 32)), QVector4D());
  QCOMPARE(PixelAt(shot, device(8, 8)), QVector4D());
}

// The window's picture fills the whole view, stretched, its top row at the top.
void TViewTests::backgroundStretchedBehindTheScene() {
  QImage quadrants(2, 2, QImage::Format_ARGB32_Premultiplied);
  quadrants.setPixel(0, 0, 0xFFFF0000);
  quadrants.setPixel(1, 0, 0xFF00FF00);
  quadrants.setPixel(0, 1, 0xFF0000FF);
  quadrants.setPixel(1, 1, 0xFFFFFFFF);
  F->View().SetBackground(quadrants);
  const QImage frame = F->View().GrabFrame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = frame.width(), h = frame.height();
  QCOMPARE(PixelAt(frame, {2, 2}), Rgba(0xFFFF0000));
  QCOMPARE(PixelAt(frame, {w - 3, 2}), Rgba(0xFF00FF00));
  QCOMPARE(PixelAt(frame, {2, h - 3}), Rgba(0xFF0000FF));
  QCOMPARE(PixelAt(frame, {w - 3, h - 3}), Rgba(0xFFFFFFFF));
  // The opaque globe hides it.
  const QPoint centre(w / 2, h / 2);
  QCOMPARE(PixelAt(frame, centre), PixelAt(F->View().MakeScreenshot(), centre));
}

// Stretched to exactly its own size or half of it the picture is not sampled by the driver
// but the pixels come out as the driver's would; stretched otherwise it is sampled.
void TViewTests::backgroundStretchedAsTheDriverStretches_data() {
  QTest::addColumn<QSize>("twice");  // twice the picture's size, in device pixels
  QTest::addColumn<QSize>("more");   // and what it has beyond that
  QTest::newRow("twice the view") << QSize(2, 2) << QSize(0, 0);
  QTest::newRow("the view's size") << QSize(1, 1) << QSize(0, 0);
  QTest::newRow("twice as wide alone") << QSize(2, 1) << QSize(0, 0);
  QTest::newRow("a pixel more than twice") << QSize(2, 2) << QSize(1, 1);
  QTest::newRow("a pixel less than the view") << QSize(1, 1) << QSize(-1, 0);
}

void TViewTests::backgroundStretchedAsTheDriverStretches() {
  QFETCH(QSize, twice);
  QFETCH(QSize, more);
  F->Reset({201, 151});
  F->Scene().Sphere->SetVisible(false);
  const QSize size = F->DeviceSize();
  const QImage picture =
      NoisePicture(QSize(size.width() * twice.width(), size.height() * twice.height()) + more);
  const QImage expected = DriverStretched(picture, size);
  QCOMPARE(expected.size(), size);
  F->View().SetBackground(picture);
  const QImage frame = F->View().GrabFrame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  F->Scene().Sphere->SetVisible(true);
  QCOMPARE(frame.size(), size);
  const QString differing = FirstDifference(frame, expected, "the driver's");
  QVERIFY2(differing.isEmpty(), qPrintable(differing));
}

// Frame = scene + background * (1 - scene alpha) wherever the scene is clear, the globe
// or the translucent ring; 8-bit storage of both pictures allows a level. The frame draws
// with one sample a pixel, the screenshot with four: the ring's colours are stored in 8 bits
// before the frame lays them (where the screenshot blends its two faces one after the
// other), and the globe is shaded in a pixel's middle (where four samples shade each
// triangle that meets a pixel in the middle of the samples it covers): a few levels more.
void TViewTests::sceneComposedOverTheBackground() {
  const QRgb background = 0xFF204060;
  F->View().SetBackground(UniformPicture(background));
  F->Scene().Dummy->RotationAngle.SetX(-30);
  F->Scene().Disk->SetVisible(true);
  const QImage shot = F->View().MakeScreenshot();
  const QImage frame = F->View().GrabFrame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QSet<TRenderFixture::TLayers> seen;
  for (int y = 3; y < shot.height(); y += 7) {
    for (int x = 3; x < shot.width(); x += 7) {
      const auto layers = F->LayersAt({x, y});
      if (!layers) continue;
      seen.insert(*layers);
      const QVector4D scene = PixelAt(shot, {x, y});
      const QVector4D expected = scene + Rgba(background) * (1 - scene.w() / 255);
      QVERIFY2(MaxDifference(PixelAt(frame, {x, y}), expected) <= 4,
               qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
    }
  }
  QCOMPARE(seen.size(), 4);
}

void TViewTests::requestsMergeIntoOneFrame() {
  const int before = SettledFrames();
  F->Scene().Dummy->RotationAngle.SetX(-5);
  F->Scene().Camera->Position.SetZ(-20);
  F->Scene().Disk->SetVisible(true);
  F->Scene().Sphere->RotationAngle.SetY(45);
  F->View().Repaint();
  QCOMPARE(F->View().FramesDrawn(), before);
  QTRY_COMPARE_WITH_TIMEOUT(F->View().FramesDrawn(), before + 1, kPatienceMs);
  QCOMPARE(SettledFrames(), before + 1);
}

// Only what changes the picture asks for a frame; copying a picture into a material
// does not (the program repaints after it).
void TViewTests::redrawsOnlyWhenAsked_data() {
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

void TViewTests::redrawsOnlyWhenAsked() {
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
void TViewTests::keptPictureEqualsAWholeFrame_data() {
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

void TViewTests::keptPictureEqualsAWholeFrame() {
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
void TViewTests::noMoreFramesThanTheScreenShows() {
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
void TViewTests::anOverlaysRepaintDrawsNoFrame() {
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
void TViewTests::drawsAgainInAnotherWindow() {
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
void TViewTests::aNewNativeWindowIsWatchedToo() {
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
void TViewTests::aChangeOutlivesAFrameThatCouldNotBeDrawn() {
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
void TViewTests::oneUploadStepAtATime() {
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

HELIORA_TEST_CLASS(TViewTests)

#include "ViewTests.moc"
