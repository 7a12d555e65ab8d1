#include "ui/view/ViewContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWidget>

#include "render/frame/ViewRenderer.h"
#include "ui/kernel/StartupTrace.h"
#include "ui/view/DriverKnown.h"
#include "ui/view/OpenGLDriver.h"
#include "ui/view/ViewSurface.h"

namespace {

std::optional<TViewContext::TFrameDelivery> ForcedDelivery;

// OpenGL 4.5 and KHR_robustness have the query under its own name, ARB_robustness under its
// own; without them a context is never told of a reset.
auto ResetStatusOf(QOpenGLContext& context) {
  using TResetStatus = unsigned int (*)();
  const bool core =
      context.format().version() >= qMakePair(4, 5) || context.hasExtension("GL_KHR_robustness");
  const char* name = core                                        ? "glGetGraphicsResetStatus"
                     : context.hasExtension("GL_ARB_robustness") ? "glGetGraphicsResetStatusARB"
                                                                 : nullptr;
  return name ? reinterpret_cast<TResetStatus>(context.getProcAddress(name)) : nullptr;
}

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

bool TViewContext::CanDraw() const { return !FOpened || FRenderer || FSurfaceComing || FRenewing; }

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
    TellDriverKnown(false);
    return;
  }
  TraceStartup("context made");
  connect(FContext.get(), &QOpenGLContext::aboutToBeDestroyed, this, &TViewContext::ReleaseRenderer,
          Qt::UniqueConnection);
  const bool hasOpenGL33 = HasOpenGL33(*FContext);
  const bool softwareRasteriser = IsSoftwareRasteriser();
  TellDriverKnown(softwareRasteriser);
  // A forced OpenGL widget is made whatever the driver offers: its context is checked too.
  const TFrameDelivery delivery = ForcedDelivery.value_or(
      hasOpenGL33 && !softwareRasteriser ? TFrameDelivery::OpenGL : TFrameDelivery::ReadBack);
  if (delivery == TFrameDelivery::OpenGL) {
    FContext->doneCurrent();
    FSurfaceComing = true;
    // Before the window is first shown the OpenGL widget is made at once, so that Qt makes
    // the window's native window once, fit for it. In a window already shown, Qt makes the
    // native window anew; not while Qt paints the window, whose composition changes with it.
    if (FView.window()->testAttribute(Qt::WA_WState_Created)) {
      QMetaObject::invokeMethod(this, &TViewContext::StartSurface, Qt::QueuedConnection);
    } else {
      StartSurface();
    }
    return;
  }
  if (!hasOpenGL33) {
    FMissingOpenGL.Report(*this, OfferedOpenGL(*FContext));
  } else {
    MakeRenderer();
  }
  FContext->doneCurrent();
}

// With the context that draws current.
bool TViewContext::MakeRenderer() {
  auto renderer =
      std::make_unique<TViewRenderer>(FSurface ? TFramePath::OpenGL : TFramePath::ReadBack);
  if (!renderer->IsValid()) {
    FMissingOpenGL.Report(*this, QStringLiteral("an OpenGL 3.3 that fails to build its shaders"));
    return false;
  }
  TraceStartup("renderer made");
  FRenderer = std::move(renderer);
  FResetStatus = ResetStatusOf(*QOpenGLContext::currentContext());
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
  connect(FSurface, &TViewSurface::ContextMade, this, &TViewContext::UseSurfaceContext);
  connect(FSurface, &TViewSurface::ContextFailed, this, [this] {
    FMissingOpenGL.Report(*this, QStringLiteral("no OpenGL context"));
    DropSurface();
  });
  connect(FSurface, &TViewSurface::FrameWanted, this, &TViewContext::SurfaceFrameWanted);
  connect(FSurface, &QOpenGLWidget::frameSwapped, this, &TViewContext::SurfaceFrameShown,
          Qt::QueuedConnection);
  FSurface->show();
}

// With the OpenGL widget's context current.
void TViewContext::UseSurfaceContext() {
  QOpenGLContext& context = *FSurface->context();
  connect(&context, &QOpenGLContext::aboutToBeDestroyed, this, &TViewContext::ReleaseRenderer,
          Qt::UniqueConnection);
  if (!HasOpenGL33(context)) {
    FMissingOpenGL.Report(*this, OfferedOpenGL(context));
  } else if (MakeRenderer()) {
    return;
  }
  DropSurface();
}

// The OpenGL widget cannot draw: it goes, and the view shows what it shows without OpenGL.
// Not at once, since it may be the widget that is telling so.
void TViewContext::DropSurface() {
  disconnect(FSurface, nullptr, this, nullptr);
  if (FSurface->context()) disconnect(FSurface->context(), nullptr, this, nullptr);
  FSurface->hide();
  FSurface->deleteLater();
  FSurface = nullptr;
  FSurfaceComing = false;
  emit NoRenderer();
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

bool TViewContext::WasReset() const {
  const QOpenGLContext* context = Context();
  if (!context || !FRenderer) return false;
  if (!context->isValid()) return true;
  return FResetStatus && QOpenGLContext::currentContext() == context && FResetStatus() != 0;
}

bool TViewContext::FrameStands() {
  if (WasReset()) {
    RenewLater();
    return false;
  }
  if (FRenderer && !FRenderer->IsValid()) {
    QMetaObject::invokeMethod(this, &TViewContext::DropRenderer, Qt::QueuedConnection);
    return false;
  }
  return true;
}

void TViewContext::RenewLater() {
  if (FRenewing) return;
  FRenewing = true;
  QMetaObject::invokeMethod(this, &TViewContext::Renew, Qt::QueuedConnection);
}

// The lost context's objects are let go as the driver allows. A new OpenGL widget is made
// while the lost one is still there, so that the window keeps composing with OpenGL and its
// native window stays; off screen, the driver is asked anew which path suits it.
void TViewContext::Renew() {
  FRenewing = false;
  ReleaseRenderer();
  if (TViewSurface* lost = FSurface) {
    disconnect(lost, nullptr, this, nullptr);
    if (lost->context()) disconnect(lost->context(), nullptr, this, nullptr);
    StartSurface();
    lost->hide();
    lost->deleteLater();
    return;
  }
  if (FContext) disconnect(FContext.get(), nullptr, this, nullptr);
  FContext.reset();
  FOffscreen.reset();
  OpenOffscreen();
  if (!FRenderer && !FSurfaceComing) emit NoRenderer();
}

void TViewContext::DropRenderer() {
  if (!FRenderer) return;
  FMissingOpenGL.Report(*this, QStringLiteral("no framebuffer object of the view's size"));
  ReleaseRenderer();
  if (FSurface) {
    DropSurface();
  } else {
    emit NoRenderer();
  }
}
