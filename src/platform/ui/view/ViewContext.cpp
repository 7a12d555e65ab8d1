#include "ui/view/ViewContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWidget>

#include "render/ViewRenderer.h"
#include "ui/kernel/StartupTrace.h"
#include "ui/view/OpenGLDriver.h"
#include "ui/view/ViewSurface.h"

namespace {

std::optional<TViewContext::TFrameDelivery> ForcedDelivery;

}  // namespace

TViewContext::TViewContext(QWidget& view) : FView(view) {}

// The OpenGL widget goes while the view is whole: its context's end must not reach a view
// that is half destroyed.
TViewContext::~TViewContext() {
  ReleaseRenderer();
  if (FContext) disconnect(FContext.get(), nullptr, this, nullptr);
  if (FSurface) {
    if (FSurface->context()) disconnect(FSurface->context(), nullptr, this, nullptr);
    disconnect(FSurface, nullptr, this, nullptr);
    delete FSurface;
  }
}

void TViewContext::ForceFrameDelivery(std::optional<TFrameDelivery> delivery) {
  ForcedDelivery = delivery;
}

TViewContext::TFrameDelivery TViewContext::FrameDelivery() const {
  return FSurface ? TFrameDelivery::OpenGL : TFrameDelivery::ReadBack;
}

QOpenGLContext* TViewContext::Context() const {
  return FSurface ? FSurface->context() : FContext.get();
}

bool TViewContext::CanDraw() const { return !FOpened || FRenderer || FSurfaceComing; }

void TViewContext::Open() {
  if (FOpened) return;
  FOpened = true;
  OpenOffscreen();
  if (!FRenderer && !FSurfaceComing) emit NoRenderer();
}

// First on an off-screen surface, which tells the driver; on a GPU the OpenGL widget's
// context takes over.
void TViewContext::OpenOffscreen() {
  FOffscreen = std::make_unique<QOffscreenSurface>(FView.screen());
  FOffscreen->setFormat(ViewFormat());
  FOffscreen->create();
  FContext = std::make_unique<QOpenGLContext>();
  FContext->setFormat(ViewFormat());
  if (!FContext->create() || !FContext->makeCurrent(FOffscreen.get())) {
    FMissingOpenGL.Report(*this, QStringLiteral("no OpenGL context"));
    FContext.reset();
    return;
  }
  TraceStartup("context made");
  connect(FContext.get(), &QOpenGLContext::aboutToBeDestroyed, this, &TViewContext::ReleaseRenderer,
          Qt::UniqueConnection);
  if (!HasOpenGL33(*FContext)) {
    FMissingOpenGL.Report(*this, OfferedOpenGL(*FContext));
  } else if (ForcedDelivery.value_or(IsSoftwareRasteriser()
                                         ? TFrameDelivery::ReadBack
                                         : TFrameDelivery::OpenGL) == TFrameDelivery::OpenGL) {
    FContext->doneCurrent();
    // Not while Qt paints the window: the window's composition changes with it.
    FSurfaceComing = true;
    QMetaObject::invokeMethod(this, &TViewContext::StartSurface, Qt::QueuedConnection);
    return;
  } else {
    MakeRenderer();
  }
  FContext->doneCurrent();
}

// With the context that draws current.
bool TViewContext::MakeRenderer() {
  auto renderer = std::make_unique<TViewRenderer>();
  if (!renderer->IsValid()) return false;
  TraceStartup("renderer made");
  FRenderer = std::move(renderer);
  emit RendererMade();
  return true;
}

// The OpenGL widget under the view's children; the view draws once its context is made.
void TViewContext::StartSurface() {
  FSurface = new TViewSurface(&FView);
  FContext.reset();
  FOffscreen.reset();
  FSurface->setFormat(ViewFormat());
  FSurface->setGeometry(FView.rect());
  FSurface->lower();
  connect(FSurface, &TViewSurface::ContextMade, this, [this] {
    connect(FSurface->context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &TViewContext::ReleaseRenderer, Qt::UniqueConnection);
    if (!MakeRenderer()) emit NoRenderer();
  });
  connect(FSurface, &TViewSurface::FrameWanted, this, &TViewContext::SurfaceFrameWanted);
  connect(FSurface, &QOpenGLWidget::frameSwapped, this, &TViewContext::SurfaceFrameShown,
          Qt::QueuedConnection);
  FSurface->show();
}

bool TViewContext::MakeCurrent() {
  if (FSurfaceComing && !FSurface) return false;
  if (!FSurface) return FContext->makeCurrent(FOffscreen.get());
  if (!FSurface->isValid()) return false;
  FSurface->makeCurrent();
  return true;
}

void TViewContext::DoneCurrent() {
  if (FSurface) {
    FSurface->doneCurrent();
  } else {
    FContext->doneCurrent();
  }
}

void TViewContext::ReleaseRenderer() {
  if (!FRenderer) return;
  if (FSurface) {
    FSurface->makeCurrent();
  } else {
    FContext->makeCurrent(FOffscreen.get());
  }
  FRenderer.reset();
  DoneCurrent();
}
