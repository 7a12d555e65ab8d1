#include "render/frame/ViewRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/picture/ExactStretch.h"
#include "render/resources/TextureUpload.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

// Null when the driver cannot make it.
std::unique_ptr<QOpenGLFramebufferObject> NewColorTarget(QSize size) {
  QOpenGLFramebufferObjectFormat format;
  format.setInternalTextureFormat(GL_RGBA8);
  auto target = std::make_unique<QOpenGLFramebufferObject>(size, format);
  return target->isValid() ? std::move(target) : nullptr;
}

}  // namespace

void TViewRenderer::SetBackground(const TPictureHandle& picture) {
  FNewBackground = picture;
  FBackgroundNew = true;
  FStretched.reset();
  FWholeStale = true;
}

// On the read-back path after the scene's own pictures (see PlanFrame): a background still
// being decoded is waited for last, once everything else of the frame is ready. Its decoded
// copy is kept until a stretch needs the whole picture as a texture.
void TViewRenderer::TakeNewBackground() {
  if (!FBackgroundNew) return;
  FBackgroundNew = false;
  FBackground.reset();
  FBackgroundPicture = FNewBackground.Picture();
  if (FBackgroundPicture.format() != QImage::Format_ARGB32_Premultiplied) {
    FBackgroundPicture.convertTo(QImage::Format_ARGB32_Premultiplied);
  }
  FNewBackground.Release();
  FNewBackground = {};
}

bool TViewRenderer::HasBackground() const { return FBackground || !FBackgroundPicture.isNull(); }

GLuint TViewRenderer::BackgroundFor(QSize size) {
  TakeNewBackground();
  return HasBackground() ? StretchedBackground(size) : 0;
}

// Where the stretch is exact, the stretched picture is made on the processor and the
// whole picture is not uploaded (on a software rasteriser that would cost more than all
// the rest of a first frame); elsewhere the whole picture is drawn stretched and bilinearly
// sampled.
GLuint TViewRenderer::StretchedBackground(QSize size) {
  if (!FStretched || FStretched->size() != size) {
    FScene.ForgetRingLayer();
    FStretched = NewColorTarget(size);
    if (!FStretched) {
      FFailed = true;
      return 0;
    }
    const QImage exact = ExactlyStretched(FBackgroundPicture, size);
    if (!exact.isNull()) {
      UploadRgbaBytes(FStretched->texture(), exact);
      FStretched->bind();
    } else {
      if (!FBackground) {
        UploadTexture(FBackground, FBackgroundPicture);
        FBackgroundPicture = QImage();
      }
      FStretched->bind();
      GL()->glViewport(0, 0, size.width(), size.height());
      GL()->glClearColor(0, 0, 0, 0);
      GL()->glClear(GL_COLOR_BUFFER_BIT);
      FQuad.Draw(FBackground->textureId(), true, TComposition::Over);
    }
  }
  return FStretched->texture();
}

bool TViewRenderer::Prepare(QSize size, TAlphaColor color) {
  if (!IsValid() || size.isEmpty()) return true;
  if (FEdges != TEdgeSmoothing::FourSamples && (color >> 24) == 0 &&
      !FSingleTarget.Bind(size, false)) {
    FFailed = true;
    return true;
  }
  // A picture still being decoded is not waited for here.
  if (FBackgroundNew && !FNewBackground.IsEmpty() && !FNewBackground.IsDecoded()) return false;
  TakeNewBackground();
  if (HasBackground()) StretchedBackground(size);
  return true;
}

GLuint TViewRenderer::ComposedTarget(QSize size) {
  if (!FComposed || FComposed->size() != size) FComposed = NewColorTarget(size);
  FFailed = FFailed || !FComposed;
  return FComposed ? FComposed->handle() : 0;
}

void TViewRenderer::SetEdges(TEdgeSmoothing edges) {
  FEdges = edges;
  FWholeStale = true;
}

// On a software rasteriser a four-sample target and its resolved copy are made for the
// frame that needs them (a screenshot, a view with a colour, a scene that a band cannot
// smooth) and let go after it: together they would hold about 70 MiB at 1920 x 1080 for
// the rest of the run. On a graphics card they are cheap to keep.
void TViewRenderer::ReleaseFourSamples() {
  if (FPath == TFramePath::OpenGL) return;
  FTarget.Release();
  FComposed.reset();
}

QImage TViewRenderer::RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                  QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  const GLuint composed = ComposedTarget(size);
  if (!composed || !FTarget.Begin(size, color)) {
    FFailed = true;
    return {};
  }
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(composed);
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  FReadback.Read(QRect(QPoint(0, 0), size), picture);
  ReleaseFourSamples();
  return picture;
}
