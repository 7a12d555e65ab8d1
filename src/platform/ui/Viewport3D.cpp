#include "ui/Viewport3D.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QSurfaceFormat>

#include <QTimer>
#include <algorithm>

#include "render/ViewRenderer.h"
#include "scene/Camera.h"
#include "ui/ErrorReport.h"
#include "ui/PictureDecoder.h"
#include "ui/PointerInput.h"

// OpenGL 3.3 core with a depth buffer; multisampling happens in the off-screen target,
// so the view's own surface needs none. The same on llvmpipe and on a GPU.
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

}  // namespace

TViewport3D::TViewport3D(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(ViewFormat());
  // Once the first frame is on the screen, the pictures not yet shown are decoded ahead,
  // and uploaded ahead as they come.
  connect(
      this, &QOpenGLWidget::frameSwapped, this,
      [this] {
        TPictureDecoder::Shared().StartAhead();
        UploadAheadStep();
      },
      Qt::SingleShotConnection);
  connect(&TPictureDecoder::Shared(), &TPictureDecoder::PictureDecoded, this,
          &TViewport3D::UploadAheadStep, Qt::QueuedConnection);
  FScene.SetRedrawHandler([this] { Repaint(); });
  // A drag that begins on the view keeps reaching it, wherever the pointer goes.
  PointerInputOf(*this).AutoCapture = true;
}

TViewport3D::~TViewport3D() {
  ReleaseGL();
  // The base class destroys the context after this object is gone: its notice must no
  // longer reach this object then.
  if (context()) disconnect(context(), nullptr, this, nullptr);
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

void TViewport3D::SetBackground(const TPictureHandle& picture) {
  FBackground = picture;
  FBackground.Hurry();
  FBackgroundChanged = true;
  Repaint();
}

void TViewport3D::Repaint() { update(); }

bool TViewport3D::HasTexture(const TPictureHandle& picture) const {
  return FRenderer && FRenderer->IsUploaded(picture);
}

void TViewport3D::UploadAhead(const TPictureHandle& picture) {
  if (picture.IsEmpty()) return;
  FToUpload.push_back(picture);
  UploadAheadStep();
}

// One band of the first decoded picture waiting, then back to the event loop; the next
// band follows at once unless input or a frame comes first. Pictures not decoded yet wait
// for the decoder's notice.
void TViewport3D::UploadAheadStep() {
  FUploadStepQueued = false;
  if (!FRenderer || FFramesDrawn == 0 || !context()) return;
  // Those a frame has uploaded already, whole.
  std::erase_if(FToUpload, [this](const TPictureHandle& p) { return FRenderer->IsUploaded(p); });
  const auto decoded = std::find_if(FToUpload.begin(), FToUpload.end(),
                                    [](const TPictureHandle& p) { return p.IsDecoded(); });
  if (decoded == FToUpload.end()) return;
  makeCurrent();
  const bool more = FRenderer->UploadAheadStep(*decoded);
  doneCurrent();
  if (!more) FToUpload.erase(decoded);
  if (!FUploadStepQueued &&
      std::any_of(FToUpload.begin(), FToUpload.end(),
                  [](const TPictureHandle& p) { return p.IsDecoded(); })) {
    FUploadStepQueued = true;
    QTimer::singleShot(0, this, &TViewport3D::UploadAheadStep);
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
                              "graphics driver of this system offers only %1.\n\nThe view stays "
                              "empty. Updating the graphics driver may help.")
                              .arg(offered);
  QTimer::singleShot(0, this, [message] { ReportError(message); });
}

QSize TViewport3D::DevicePixelSize() const { return size() * devicePixelRatioF(); }

void TViewport3D::initializeGL() {
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TViewport3D::ReleaseGL,
          Qt::UniqueConnection);
  if (!HasOpenGL33(*context())) {
    const auto [major, minor] = context()->format().version();
    ReportMissingOpenGL(QStringLiteral("%1 %2.%3")
                            .arg(context()->isOpenGLES() ? "OpenGL ES" : "OpenGL")
                            .arg(major)
                            .arg(minor));
    return;
  }
  auto renderer = std::make_unique<TViewRenderer>();
  if (!renderer->IsValid()) return;
  FRenderer = std::move(renderer);
  FBackgroundChanged = true;
}

void TViewport3D::paintGL() {
  ++FFramesDrawn;
  if (!FRenderer) return;
  if (FBackgroundChanged) {
    FRenderer->SetBackground(FBackground);
    FBackgroundChanged = false;
  }
  FRenderer->DrawFrame(FScene, FCamera, FColor, DevicePixelSize(), defaultFramebufferObject());
}

QImage TViewport3D::MakeScreenshot() {
  const QSize size = DevicePixelSize();
  if (size.isEmpty()) return {};  // nothing is visible in a view without area
  QImage picture;
  if (FRenderer) {
    makeCurrent();
    picture = FRenderer->RenderScene(FScene, FCamera, FColor, size);
    doneCurrent();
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
      if (!child || child->isWindow() || !child->isVisibleTo(this)) continue;
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
  }
  picture.setDevicePixelRatio(1);
}

void TViewport3D::ReleaseGL() {
  if (!FRenderer) return;
  makeCurrent();
  FRenderer.reset();
  doneCurrent();
}
