#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "RenderFixture.h"
#include "TestRegistry.h"
#include "ViewTestSupport.h"
#include "render/resources/TextureUpload.h"
#include "render/target/ViewQuad.h"

// What the view's pictures hold: its context, its size in device pixels, screenshots and
// the background under the scene.
using ViewTestSupport::FirstDifference;

namespace {

QVector4D Rgba(QRgb value) {
  return QVector4D(qRed(value), qGreen(value), qBlue(value), qAlpha(value));
}

float MaxDifference(const QVector4D& a, const QVector4D& b) {
  const QVector4D d = a - b;
  return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())});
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

}  // namespace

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

 private:
  std::unique_ptr<TRenderFixture> F;
};

void TViewTests::initTestCase() { F = std::make_unique<TRenderFixture>(); }

void TViewTests::init() {
  F->Reset();
  F->View().SetBackground(QImage());
  F->View().SetColor(claNull);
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

HELIORA_TEST_CLASS(TViewTests)

#include "ViewTests.moc"
