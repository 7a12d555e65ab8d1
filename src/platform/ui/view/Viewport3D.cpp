#include "ui/view/Viewport3D.h"

#include <QOffscreenSurface>
#include <QOpenGLFunctions>
#include <QOpenGLContext>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "render/ViewRenderer.h"
#include "scene/Camera.h"
#include "ui/kernel/ErrorReport.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/input/PointerInput.h"
#include "ui/view/ViewSurface.h"
#include "ui/view/WindowCover.h"

// OpenGL 3.3 core with a depth buffer; multisampling happens in the off-screen target,
// so the context's own surface needs none. The same on llvmpipe and on a GPU.
QSurfaceFormat TViewport3D::ViewFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(0);
  return format;
}

namespace {

bool HasOpenGL33(const QOpenGLContext& context) {
  return !context.isOpenGLES() && context.format().version() >= qMakePair(3, 3);
}

std::optional<TViewport3D::TFrameDelivery> ForcedDelivery;

// Whether the current context's driver rasterises on the processor, as Mesa's llvmpipe,
// softpipe and swrast and Microsoft's GDI renderer do.
bool IsSoftwareRasteriser() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  const auto* name =
      reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  const QString renderer = QString::fromLatin1(name ? name : "").toLower();
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"}) {
    if (renderer.contains(QLatin1String(software))) return true;
  }
  return false;
}

}  // namespace

TViewport3D::TViewport3D(QWidget* parent) : QWidget(parent) {
  FFrameTimer.setSingleShot(true);
  FFrameTimer.setTimerType(Qt::PreciseTimer);
  connect(&FFrameTimer, &QTimer::timeout, this, &TViewport3D::DrawAndShowFrame);
  // Once the first frame is on the screen, the pictures not yet shown are decoded ahead,
  // and uploaded ahead as they come. Without a renderer nothing would ever use them.
  connect(
      this, &TViewport3D::FrameShown, this,
      [this] {
        if (!FRenderer) return;
        TPictureDecoder::Shared().StartAhead();
        QueueUploadStep();
      },
      Qt::SingleShotConnection);
  connect(&TPictureDecoder::Shared(), &TPictureDecoder::PictureDecoded, this,
          &TViewport3D::QueueUploadStep, Qt::QueuedConnection);
  FScene.SetRedrawHandler([this] { Repaint(); });
  if (TWindowCover* cover = TWindowCover::Shared()) {
    connect(cover, &TWindowCover::CoverChanged, this, [this] {
      if (FSceneChanged) Repaint();
    });
  }
  // A drag that begins on the view keeps reaching it, wherever the pointer goes.
  PointerInputOf(*this).AutoCapture = true;
}

TViewport3D::~TViewport3D() {
  ReleaseGL();
  if (FContext) disconnect(FContext.get(), nullptr, this, nullptr);
  // The OpenGL widget goes while the view is whole: its context's end must not reach a view
  // that is half destroyed.
  if (FViewSurface) {
    if (FViewSurface->context()) disconnect(FViewSurface->context(), nullptr, this, nullptr);
    disconnect(FViewSurface, nullptr, this, nullptr);
    delete FViewSurface;
  }
}

void TViewport3D::SetCamera(TCamera* camera) {
  if (FCamera == camera) return;
  FCamera = camera;
  Repaint();
}

void TViewport3D::SetColor(TAlphaColor color) {
  if (FColor == color) return;
  FColor = color;
  Repaint();
}

void TViewport3D::ForceFrameDelivery(std::optional<TFrameDelivery> delivery) {
  ForcedDelivery = delivery;
}

QOpenGLContext* TViewport3D::Context() const {
  return FViewSurface ? FViewSurface->context() : FContext.get();
}

void TViewport3D::SetEdgeSmoothing(TEdgeSmoothing smoothing) {
  if (FEdgeSmoothing == smoothing) return;
  FEdgeSmoothing = smoothing;
  if (FRenderer) FRenderer->SetEdges(smoothing);
  Repaint();
}

void TViewport3D::SetBackground(const TPictureHandle& picture) {
  FBackground = picture;
  FBackground.Hurry();
  FBackgroundChanged = true;
  Repaint();
}

// The frame is drawn from the event loop, so that requests made before it merge, and no
// sooner than one screen refresh after the frame before. While nobody can see the view the
// change waits: the frame comes when the window is exposed again.
void TViewport3D::Repaint() {
  FSceneChanged = true;
  if (FFrameTimer.isActive() || !IsSeen()) return;
  const qint64 since = FSinceFrame.isValid() ? FSinceFrame.elapsed() : FrameIntervalMs();
  FFrameTimer.start(int(std::max<qint64>(0, FrameIntervalMs() - since)));
}

int TViewport3D::FrameIntervalMs() const {
  const qreal refresh = screen() ? screen()->refreshRate() : 60;
  return FPacing.IntervalMs(int(std::ceil(1000 / std::clamp<qreal>(refresh, 1, 1000))));
}

bool TViewport3D::HasTexture(const TPictureHandle& picture) const {
  return FRenderer && FRenderer->IsUploaded(picture);
}

void TViewport3D::UploadAhead(const TPictureHandle& picture) {
  if (picture.IsEmpty()) return;
  FToUpload.push_back(picture);
  QueueUploadStep();
}

// At most one step waits in the event loop, however many pictures are decoded meanwhile.
void TViewport3D::QueueUploadStep() {
  if (FUploadStepQueued) return;
  FUploadStepQueued = true;
  QMetaObject::invokeMethod(this, &TViewport3D::UploadAheadStep, Qt::QueuedConnection);
}

// One band of the first decoded picture waiting, then back to the event loop; the next
// band follows at once unless input or a frame comes first. Pictures not decoded yet wait
// for the decoder's notice.
void TViewport3D::UploadAheadStep() {
  FUploadStepQueued = false;
  if (!FRenderer || FFramesDrawn == 0) return;
  // Those a frame has uploaded already, whole.
  std::erase_if(FToUpload, [this](const TPictureHandle& p) { return FRenderer->IsUploaded(p); });
  const auto decoded = std::find_if(FToUpload.begin(), FToUpload.end(),
                                    [](const TPictureHandle& p) { return p.IsDecoded(); });
  if (decoded == FToUpload.end()) return;
  if (!MakeCurrent()) return;
  const bool more = FRenderer->UploadAheadStep(*decoded);
  ++FUploadSteps;
  DoneCurrent();
  if (!more) FToUpload.erase(decoded);
  if (std::any_of(FToUpload.begin(), FToUpload.end(),
                  [](const TPictureHandle& p) { return p.IsDecoded(); })) {
    QueueUploadStep();
  }
}

// Told once, in an error box shown from the event loop after this frame: a modal box must
// not run its loop inside Qt's painting of the view.
void TViewport3D::ReportMissingOpenGL(const QString& offered) {
  if (FMissingOpenGLReported) return;
  FMissingOpenGLReported = true;
  qWarning("3D view: OpenGL 3.3 core is needed, the driver offers %s", qPrintable(offered));
  const QString message = QStringLiteral(
                              "This program draws its 3D view with OpenGL 3.3 or later, but the "
                              "graphics driver of this system offers %1.\n\nThe view stays "
                              "empty. Updating the graphics driver may help.")
                              .arg(offered);
  QTimer::singleShot(0, this, [message] { ReportError(message); });
}

QSize TViewport3D::DevicePixelSize() const { return size() * devicePixelRatioF(); }

// Made at the first frame, on an off-screen surface. On a software rasteriser the view
// draws into its own targets with this context and reads the result back into its picture;
// on a GPU it draws with the context of its OpenGL widget, once that is made.
void TViewport3D::InitializeGL() {
  FTriedOpenGL = true;
  FSurface = std::make_unique<QOffscreenSurface>(screen());
  FSurface->setFormat(ViewFormat());
  FSurface->create();
  FContext = std::make_unique<QOpenGLContext>();
  FContext->setFormat(ViewFormat());
  if (!FContext->create() || !FContext->makeCurrent(FSurface.get())) {
    ReportMissingOpenGL(QStringLiteral("no OpenGL context"));
    FContext.reset();
    DropPicturesAhead();
    return;
  }
  connect(FContext.get(), &QOpenGLContext::aboutToBeDestroyed, this, &TViewport3D::ReleaseGL,
          Qt::UniqueConnection);
  if (!HasOpenGL33(*FContext)) {
    const auto [major, minor] = FContext->format().version();
    ReportMissingOpenGL(QStringLiteral("only %1 %2.%3")
                            .arg(FContext->isOpenGLES() ? "OpenGL ES" : "OpenGL")
                            .arg(major)
                            .arg(minor));
  } else if (ForcedDelivery.value_or(IsSoftwareRasteriser() ? TFrameDelivery::ReadBack
                                                             : TFrameDelivery::OpenGL) ==
             TFrameDelivery::OpenGL) {
    FContext->doneCurrent();
    // Not while Qt paints the window: the window's composition changes with it.
    FViewSurfaceComing = true;
    QMetaObject::invokeMethod(this, &TViewport3D::StartViewSurface, Qt::QueuedConnection);
    return;
  } else if (MakeRenderer()) {
    // Every pixel of the view is drawn from the frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  FContext->doneCurrent();
  if (!FRenderer) DropPicturesAhead();
}

// With the context that draws current.
bool TViewport3D::MakeRenderer() {
  auto renderer = std::make_unique<TViewRenderer>();
  if (!renderer->IsValid()) return false;
  FRenderer = std::move(renderer);
  FRenderer->SetEdges(FEdgeSmoothing);
  FBackgroundChanged = true;
  return true;
}

// The OpenGL widget under the children; the view draws once its context is made.
void TViewport3D::StartViewSurface() {
  FViewSurface = new TViewSurface(this);
  // The view draws nothing itself from now on; no picture is kept.
  FFrame = QImage();
  FContext.reset();
  FSurface.reset();
  FViewSurface->setFormat(ViewFormat());
  FViewSurface->setGeometry(rect());
  FViewSurface->lower();
  connect(FViewSurface, &TViewSurface::ContextMade, this, [this] {
    connect(FViewSurface->context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &TViewport3D::ReleaseGL, Qt::UniqueConnection);
    if (!MakeRenderer()) DropPicturesAhead();
  });
  connect(FViewSurface, &TViewSurface::FrameWanted, this, &TViewport3D::DrawSurfaceFrame);
  connect(FViewSurface, &QOpenGLWidget::frameSwapped, this, &TViewport3D::FrameShown,
          Qt::QueuedConnection);
  FViewSurface->show();
}

// A whole frame into the OpenGL widget's framebuffer, its context current.
void TViewport3D::DrawSurfaceFrame() {
  if (!FRenderer) return;
  if (FBackgroundChanged) {
    FRenderer->SetBackground(FBackground);
    FBackgroundChanged = false;
  }
  FRenderer->DrawWhole(FScene, FCamera, FColor, DevicePixelSize(),
                       FViewSurface->defaultFramebufferObject());
  ++FFramesDrawn;
  FSceneChanged = false;
}

void TViewport3D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (FViewSurface) FViewSurface->setGeometry(rect());
}

// Without a renderer the view draws nothing and its window shows its background picture:
// nothing is uploaded, so nothing is decoded ahead, and a picture already decoded for the
// first frame is dropped.
void TViewport3D::DropPicturesAhead() {
  for (const TPictureHandle& picture : FToUpload) picture.Release();
  FToUpload.clear();
}

bool TViewport3D::CanDraw() const {
  return !FTriedOpenGL || FRenderer || FViewSurfaceComing;
}

bool TViewport3D::MakeCurrent() {
  if (!FTriedOpenGL) InitializeGL();
  return FRenderer && MakeContextCurrent();
}

bool TViewport3D::MakeContextCurrent() {
  if (FViewSurfaceComing && !FViewSurface) return false;
  if (!FViewSurface) return FContext->makeCurrent(FSurface.get());
  if (!FViewSurface->isValid()) return false;
  FViewSurface->makeCurrent();
  return true;
}

void TViewport3D::DoneCurrent() {
  if (FViewSurface) {
    FViewSurface->doneCurrent();
  } else {
    FContext->doneCurrent();
  }
}

bool TViewport3D::IsSeen() const {
  const QWindow* shown = window()->windowHandle();
  const TWindowCover* cover = TWindowCover::Shared();
  return isVisible() && shown && shown->isExposed() && !(cover && cover->IsCovered(*shown));
}

// Draws what changed into the view's picture; returns the area drawn, in logical pixels.
// A change stays marked until a frame has drawn it: when the context cannot be made
// current this time, the frame is tried again a screen refresh later.
QRect TViewport3D::DrawFrame() {
  FFrameTimer.stop();
  if (!isVisible()) return {};  // drawn when shown
  FSinceFrame.start();
  FPacing.FrameBegins();
  QRect area;
  if (MakeCurrent()) {
    if (FBackgroundChanged) {
      FRenderer->SetBackground(FBackground);
      FBackgroundChanged = false;
    }
    area = FRenderer->UpdateFrame(FScene, FCamera, FColor, DevicePixelSize(), FFrame);
    DoneCurrent();
    ++FFramesDrawn;
    FSceneChanged = false;
  } else if (CanDraw()) {
    Repaint();
  } else {
    FSceneChanged = false;  // nothing will ever be drawn
  }
  const qreal scale = devicePixelRatioF();
  return QRectF(area.x() / scale, area.y() / scale, area.width() / scale, area.height() / scale)
      .toAlignedRect();
}

// A frame asked for by Repaint: only the area drawn is painted again and reaches the window.
// Nothing is drawn while nobody can see the window (minimised, on another desktop, or
// wholly covered where the window system tells): the change waits until it is seen again.
void TViewport3D::DrawAndShowFrame() {
  if (IsSeen()) ShowFrame();
}

void TViewport3D::ShowFrame() {
  if (!isVisible()) return;  // drawn when shown
  if (FViewSurface) {
    // The OpenGL widget draws the frame when Qt paints it next.
    FFrameTimer.stop();
    FSinceFrame.start();
    FPacing.FrameBegins();
    FViewSurface->update();
    return;
  }
  const QRect area = DrawFrame();
  if (area.isEmpty()) {
    QMetaObject::invokeMethod(this, &TViewport3D::FrameShown, Qt::QueuedConnection);
    return;
  }
  FShowPending = true;
  update(area);
}

// Paints the kept picture. A change waits for its frame from the event loop; only a
// picture still to be made (the first, or after a resize) is drawn here. Asking for more
// painting while Qt paints the window would be lost: it is asked for afterwards.
void TViewport3D::paintEvent(QPaintEvent* event) {
  if (FViewSurface) return;  // the OpenGL widget covers the view
  if (FFrame.size() != DevicePixelSize()) {
    const QRect area = DrawFrame();
    if (!event->region().contains(area)) {
      QMetaObject::invokeMethod(
          this, [this, area] { update(area); }, Qt::QueuedConnection);
    }
    FShowPending = true;
  } else if (FSceneChanged && !FFrameTimer.isActive()) {
    FFrameTimer.start(0);  // a change made while the view was hidden
  }
  if (FFrame.isNull()) {
    if (!CanDraw()) PaintBackgroundPicture();
    return;
  }
  const qreal scale = devicePixelRatioF();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& area : event->region()) {
    painter.drawImage(
        QRectF(area), FFrame,
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
  }
  if (FShowPending) {
    FShowPending = false;
    // Queued, so that it comes once this painting has been put on the window.
    QMetaObject::invokeMethod(this, &TViewport3D::FrameShown, Qt::QueuedConnection);
  }
}

// Without OpenGL 3.3 the window's background picture fills the view, as a window without
// a 3D view shows it.
void TViewport3D::PaintBackgroundPicture() {
  const QImage picture = FBackground.Picture();
  if (picture.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture);
}

// The window is exposed again: what changed meanwhile is drawn before the window shows
// the view's old picture.
bool TViewport3D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FWatchedWindow && event->type() == QEvent::Expose && FSceneChanged && IsSeen() &&
      (FViewSurface || FFrame.size() == DevicePixelSize())) {
    DrawAndShowFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void TViewport3D::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  WatchWindowExposure();
}

// The window the view is in now, for its expose events and its cover.
void TViewport3D::WatchWindowExposure() {
  QWindow* shown = window()->windowHandle();
  if (shown && TWindowCover::Shared()) TWindowCover::Shared()->Watch(*shown);
  if (shown == FWatchedWindow) return;
  if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
  FWatchedWindow = shown;
  if (shown) shown->installEventFilter(this);
}

QImage TViewport3D::GrabFrame() {
  if (FViewSurface) {
    // Drawn anew into the OpenGL widget's framebuffer, then read.
    if (!FViewSurface->isValid()) return {};
    return FViewSurface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (FSceneChanged || FFrame.size() != DevicePixelSize()) ShowFrame();
  return FFrame;
}

QImage TViewport3D::WholeFrame() {
  QImage frame;
  if (isVisible() && MakeCurrent()) {
    frame = FRenderer->WholeFrame(FScene, FCamera, FColor, DevicePixelSize());
    DoneCurrent();
  }
  return frame;
}

QImage TViewport3D::MakeScreenshot() {
  const QSize size = DevicePixelSize();
  if (size.isEmpty()) return {};  // nothing is visible in a view without area
  QImage picture;
  if (MakeCurrent()) {
    picture = FRenderer->RenderScene(FScene, FCamera, FColor, size);
    DoneCurrent();
  }
  if (picture.isNull()) {
    picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
  }
  DrawChildWidgets(picture);
  return picture;
}

// Draws the visible child widgets in their stacking order, at the view's device scale,
// without their window background.
void TViewport3D::DrawChildWidgets(QImage& picture) {
  picture.setDevicePixelRatio(devicePixelRatioF());
  {
    QPainter painter(&picture);
    for (QObject* object : children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child == FViewSurface || child->isWindow() || !child->isVisibleTo(this)) {
        continue;
      }
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
  }
  picture.setDevicePixelRatio(1);
}

void TViewport3D::ReleaseGL() {
  if (!FRenderer) return;
  if (FViewSurface) {
    FViewSurface->makeCurrent();
  } else {
    FContext->makeCurrent(FSurface.get());
  }
  FRenderer.reset();
  DoneCurrent();
}
