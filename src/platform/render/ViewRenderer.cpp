#include "render/ViewRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/TextureUpload.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

std::unique_ptr<QOpenGLFramebufferObject> NewColorTarget(QSize size) {
  QOpenGLFramebufferObjectFormat format;
  format.setInternalTextureFormat(GL_RGBA8);
  return std::make_unique<QOpenGLFramebufferObject>(size, format);
}

}  // namespace

void TViewRenderer::SetBackground(const TPictureHandle& picture) {
  UploadTexture(FBackground, picture.Picture());
  picture.Release();
  FStretched.reset();
  FWholeStale = true;
}

GLuint TViewRenderer::StretchedBackground(QSize size) {
  if (!FStretched || FStretched->size() != size) {
    FStretched = NewColorTarget(size);
    FStretched->bind();
    GL()->glViewport(0, 0, size.width(), size.height());
    GL()->glClearColor(0, 0, 0, 0);
    GL()->glClear(GL_COLOR_BUFFER_BIT);
    FQuad.Draw(FBackground->textureId(), true, TComposition::Over);
  }
  return FStretched->texture();
}

GLuint TViewRenderer::ComposedTarget(QSize size) {
  if (!FComposed || FComposed->size() != size) FComposed = NewColorTarget(size);
  return FComposed->handle();
}

QRect TViewRenderer::UpdateFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size, QImage& frame) {
  if (!IsValid() || size.isEmpty()) return {};
  if (frame.size() != size || frame.format() != QImage::Format_ARGB32_Premultiplied) {
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FWholeStale = true;
  }
  const QRect footprint = FScene.Footprint(scene, camera, size);
  const bool whole = FWholeStale || color != FLastColor;
  // Outside both footprints the scene was clear and stays clear: the pixels kept hold the
  // background (or the colour) as they are.
  const QRect area = whole ? QRect(QPoint(0, 0), size) : footprint.united(FLastFootprint);
  FLastFootprint = footprint;
  FLastColor = color;
  FWholeStale = false;
  DrawArea(scene, camera, color, area, frame);
  return area;
}

QImage TViewRenderer::WholeFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  QImage frame(size, QImage::Format_ARGB32_Premultiplied);
  DrawArea(scene, camera, color, QRect(QPoint(0, 0), size), frame);
  return frame;
}

// The scene is resolved into the composed target and the background laid under it, which
// gives the pixels of the scene laid over the background (premultiplied source-over is
// associative) with one pass over the area and no intermediate picture. Every pass but
// the clear is cut to the area: a whole clear is a plain fill, while a cut one is drawn
// sample by sample and costs more even for a globe of half the frame's height.
void TViewRenderer::DrawArea(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                             QRect area, QImage& frame) {
  if (area.isEmpty()) return;
  const QSize size = frame.size();
  const GLuint background = FBackground ? StretchedBackground(size) : 0;
  const QRect framebufferArea(area.left(), size.height() - area.bottom() - 1, area.width(),
                              area.height());
  FTarget.Begin(size, color);
  GL()->glScissor(framebufferArea.x(), framebufferArea.y(), framebufferArea.width(),
                  framebufferArea.height());
  GL()->glEnable(GL_SCISSOR_TEST);
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(ComposedTarget(size), framebufferArea);
  if (background) FQuad.Draw(background, false, TComposition::Under);
  GL()->glDisable(GL_SCISSOR_TEST);
  FReadback.Read(area, frame);
}

QImage TViewRenderer::RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                  QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  FTarget.Begin(size, color);
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(ComposedTarget(size));
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  FReadback.Read(QRect(QPoint(0, 0), size), picture);
  return picture;
}
