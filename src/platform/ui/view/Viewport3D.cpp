#include "ui/view/Viewport3D.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "render/frame/ViewRenderer.h"
#include "scene/Camera.h"
#include "ui/input/PointerInput.h"
#include "ui/kernel/StartupTrace.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/PicturesAhead.h"
#include "ui/view/ViewSurface.h"
#include "ui/view/WindowCover.h"

TViewport3D::TViewport3D(QWidget* parent) : QWidget(parent) {
  connect(&FSchedule, &TFrameSchedule::FrameDue, this, &TViewport3D::DrawAndShowFrame);
  connect(&FContext, &TViewContext::RendererMade, this, &TViewport3D::UseRenderer);
  // Without a renderer nothing would ever use the pictures uploaded ahead.
  connect(&FContext, &TViewContext::NoRenderer, &FUploads, &TUploadAhead::DropAll);
  // ... and the view shows the background picture alone.
  connect(&FContext, &TViewContext::NoRenderer, this, [this] {
    FFrame = QImage();
    update();
  });
  connect(&FContext, &TViewContext::SurfaceFrameWanted, this, &TViewport3D::DrawSurfaceFrame);
  connect(&FContext, &TViewContext::SurfaceFrameShown, this, &TViewport3D::FrameShown);
  // Once the first frame is on the screen, the pictures not yet shown are decoded ahead,
  // and uploaded ahead as they come.
  connect(this, &TViewport3D::FrameShown, &FUploads, &TUploadAhead::Start,
          Qt::SingleShotConnection);
  FScene.SetRedrawHandler([this] { Repaint(); });
  if (TWindowCover* cover = TWindowCover::Shared()) {
    connect(cover, &TWindowCover::CoverChanged, this, [this] {
      if (FSceneChanged) Repaint();
    });
  }
  // A drag that begins on the view keeps reaching it, wherever the pointer goes.
  PointerInputOf(*this).AutoCapture = true;
  constexpr int kRingRestMs = 200;
  FRingRest.setSingleShot(true);
  FRingRest.setInterval(kRingRestMs);
  connect(&FRingRest, &QTimer::timeout, this, &TViewport3D::RingRests);
}

void TViewport3D::RingRests() {
  FRingRests = true;
  Repaint();
}

bool TViewport3D::CameraRests() {
  constexpr qint64 kCameraRestMs = 500;
  const QMatrix4x4 at = FCamera ? FCamera->AbsoluteMatrix() : QMatrix4x4();
  if (!FCameraStill.isValid() || at != FCameraAt) {
    FCameraAt = at;
    FCameraStill.start();
  }
  return FCameraStill.elapsed() >= kCameraRestMs;
}

// While the view moves a ring's layer made anew is quick, and the rest waits for a frame
// that finds the view as it was for a while.
QRect TViewport3D::UpdateFrame(TViewRenderer& renderer) {
  const int layers = renderer.RingLayersMade();
  renderer.SetRingDetail(FRingRests ? TRingDetail::Resting : TRingDetail::Moving);
  FRingRests = false;
  const QRect area = renderer.UpdateFrame(FScene, FCamera, FColor, DevicePixelSize(), FFrame);
  renderer.SetRingDetail(TRingDetail::Whole);
  if (renderer.RingLayersMade() != layers && renderer.HoldsQuickRingLayer()) FRingRest.start();
  return area;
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

void TViewport3D::SetEdgeSmoothing(TEdgeSmoothing smoothing) {
  if (FEdgeSmoothing == smoothing) return;
  FEdgeSmoothing = smoothing;
  if (FContext.Renderer()) FContext.Renderer()->SetEdges(smoothing);
  Repaint();
}

void TViewport3D::SetBackground(const TPictureHandle& picture) {
  FBackground = picture;
  FBackground.Hurry();
  FBackgroundChanged = true;
  Repaint();
}

// The change is drawn from the event loop, so that requests made before it merge. While
// nobody can see the view the change waits: the frame comes when the window is exposed
// again.
void TViewport3D::Repaint() {
  FSceneChanged = true;
  if (IsSeen()) FSchedule.Request();
}

bool TViewport3D::HasTexture(const TPictureHandle& picture) const {
  return FContext.Renderer() && FContext.Renderer()->IsUploaded(picture);
}

void TViewport3D::UploadAhead(const TPictureHandle& picture) { FUploads.Add(picture); }

// A new renderer (the first, or one made anew with a lost context) draws with the view's
// settings, the scene as it is now; on a software rasteriser every pixel of the view is
// drawn from the frame.
void TViewport3D::UseRenderer() {
  if (FEdgeSmoothing) FContext.Renderer()->SetEdges(*FEdgeSmoothing);
  FBackgroundChanged = true;
  if (!FContext.Surface()) {
    Repaint();
    setAttribute(Qt::WA_OpaquePaintEvent);
    QMetaObject::invokeMethod(this, &TViewport3D::PrepareFrame, Qt::QueuedConnection);
  }
}

void TViewport3D::PassBackground(TViewRenderer& renderer) {
  if (!FBackgroundChanged) return;
  renderer.SetBackground(FBackground);
  FBackgroundChanged = false;
}

// From the event loop once the window is being shown: what the first frame needs whatever
// the scene is made while the window system has yet to expose the window, the background
// once the decoder tells it is decoded (one decoded in between is left to the first frame).
void TViewport3D::PrepareFrame() {
  if (!FFrame.isNull() || !MakeCurrent()) return;
  TViewRenderer* renderer = FContext.Renderer();
  PassBackground(*renderer);
  const bool done = renderer->Prepare(DevicePixelSize(), FColor);
  const bool stands = FContext.FrameStands();
  DoneCurrent();
  if (!done && stands) {
    connect(&TPictureDecoder::Shared(), &TPictureDecoder::PictureDecoded, this,
            &TViewport3D::PrepareFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
}

QSize TViewport3D::DevicePixelSize() const { return size() * devicePixelRatioF(); }

bool TViewport3D::MakeCurrent() {
  FContext.Open();
  return FContext.Renderer() && MakeContextCurrent();
}

bool TViewport3D::MakeContextCurrent() { return FContext.MakeCurrent(); }

void TViewport3D::DoneCurrent() { FContext.DoneCurrent(); }

// A compositing window manager may keep a minimised window mapped, and so exposed to Qt,
// telling only through the window's state that nobody sees it.
bool TViewport3D::IsSeen() const {
  const QWindow* shown = window()->windowHandle();
  const TWindowCover* cover = TWindowCover::Shared();
  return isVisible() && shown && shown->isExposed() &&
         !(shown->windowStates() & Qt::WindowMinimized) && !(cover && cover->IsCovered(*shown));
}

// A whole frame into the OpenGL widget's framebuffer, its context current.
void TViewport3D::DrawSurfaceFrame() {
  TViewRenderer* renderer = FContext.Renderer();
  if (!renderer) return;
  PassBackground(*renderer);
  renderer->DrawWhole(FScene, FCamera, FColor, DevicePixelSize(),
                      FContext.Surface()->defaultFramebufferObject());
  if (!FContext.FrameStands()) return;
  ++FFramesDrawn;
  FSceneChanged = false;
}

// Draws what changed into the view's picture; returns the area drawn, in logical pixels.
// A change stays marked until a frame has drawn it: when the context cannot be made
// current this time, the frame is tried again a screen refresh later.
QRect TViewport3D::DrawFrame() {
  FSchedule.Cancel();
  if (!isVisible()) return {};  // drawn when shown
  FSchedule.FrameBegins();
  QRect area;
  if (MakeCurrent()) {
    TViewRenderer* renderer = FContext.Renderer();
    PassBackground(*renderer);
    area = UpdateFrame(*renderer);
    const bool stands = FContext.FrameStands();
    DoneCurrent();
    if (!stands) {
      FFrame = QImage();  // drawn whole by the next renderer
      return {};
    }
    if (FFramesDrawn == 0) TraceStartup("frame drawn");
    ++FFramesDrawn;
    FSceneChanged = false;
  } else if (FContext.CanDraw()) {
    if (FContext.WasReset()) FContext.RenewLater();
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
  if (TViewSurface* surface = FContext.Surface()) {
    // A lost context cannot draw: Qt does not paint the widget then.
    if (FContext.WasReset()) {
      FContext.RenewLater();
      return;
    }
    // The OpenGL widget draws the frame when Qt paints it next.
    FSchedule.FrameBegins();
    surface->update();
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
  if (FContext.Surface()) return;  // the OpenGL widget covers the view
  if (FFrame.size() != DevicePixelSize()) {
    const QRect area = DrawFrame();
    if (!event->region().contains(area)) {
      QMetaObject::invokeMethod(
          this, [this, area] { update(area); }, Qt::QueuedConnection);
    }
    FShowPending = true;
  } else if (FSceneChanged && !FSchedule.IsPending()) {
    FSchedule.RequestNow();  // a change made while the view was hidden
  }
  if (FFrame.isNull()) {
    if (!FContext.CanDraw()) PaintBackgroundPicture();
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

void TViewport3D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (TViewSurface* surface = FContext.Surface()) surface->setGeometry(rect());
}

// The window is exposed or restored again: what changed meanwhile is drawn before the
// window shows the view's old picture.
bool TViewport3D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FWatchedWidget && event->type() == QEvent::WinIdChange) WatchWindowExposure();
  const bool seenAgain =
      event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange;
  if (watched == FWatchedWindow && seenAgain && FSceneChanged && IsSeen() &&
      (FContext.Surface() || FFrame.size() == DevicePixelSize())) {
    DrawAndShowFrame();
  }
  return QWidget::eventFilter(watched, event);
}

// Polished before its window is first shown: the context made now tells how frames will
// reach the window before Qt makes the window's native window.
bool TViewport3D::event(QEvent* event) {
  if (event->type() == QEvent::Polish) FContext.Open();
  return QWidget::event(event);
}

void TViewport3D::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  WatchWindowExposure();
  if (!FShownBefore) {
    FShownBefore = true;
    StartUploadsAhead();
  }
}

// The pictures the window may show later, uploaded ahead once the first frame is shown.
void TViewport3D::StartUploadsAhead() {
  if (const auto* window = dynamic_cast<const TPicturesAhead*>(parentWidget())) {
    for (const TPictureHandle& picture : window->PicturesAheadFor(*this)) FUploads.Add(picture);
  }
}

// The window the view is in now, for its expose events and its cover; followed again when
// Qt makes the window's native window anew (WinIdChange).
void TViewport3D::WatchWindowExposure() {
  if (window() != FWatchedWidget) {
    if (FWatchedWidget) FWatchedWidget->removeEventFilter(this);
    FWatchedWidget = window();
    FWatchedWidget->installEventFilter(this);
  }
  QWindow* shown = window()->windowHandle();
  if (shown && TWindowCover::Shared()) TWindowCover::Shared()->Watch(*shown);
  if (shown == FWatchedWindow) return;
  if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
  FWatchedWindow = shown;
  if (shown) shown->installEventFilter(this);
}

QImage TViewport3D::GrabFrame() {
  if (TViewSurface* surface = FContext.Surface()) {
    // Drawn anew into the OpenGL widget's framebuffer, then read.
    if (!surface->isValid()) return {};
    return surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (FSceneChanged || FFrame.size() != DevicePixelSize()) ShowFrame();
  TViewRenderer* renderer = FContext.Renderer();
  if (renderer && renderer->HoldsQuickRingLayer()) {
    FRingRest.stop();
    FRingRests = true;
    FSceneChanged = true;
    ShowFrame();
  }
  return FFrame;
}

QImage TViewport3D::WholeFrame(QSize size) {
  QImage frame;
  if (isVisible() && MakeCurrent()) {
    frame = FContext.Renderer()->WholeFrame(FScene, FCamera, FColor,
                                            size.isEmpty() ? DevicePixelSize() : size);
    DoneCurrent();
  }
  return frame;
}

QImage TViewport3D::MakeScreenshot() {
  const QSize size = DevicePixelSize();
  if (size.isEmpty()) return {};  // nothing is visible in a view without area
  QImage picture;
  if (MakeCurrent()) {
    picture = FContext.Renderer()->RenderScene(FScene, FCamera, FColor, size);
    if (!FContext.FrameStands()) picture = QImage();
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
      if (!child || child == FContext.Surface() || child->isWindow() || !child->isVisibleTo(this)) {
        continue;
      }
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
  }
  picture.setDevicePixelRatio(1);
}
