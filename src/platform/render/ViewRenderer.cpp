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
  const TEdgeSmoothing edges = EdgesFor(scene, camera, size);
  // The pixels kept from a frame smoothed the other way would not match.
  const bool whole = FWholeStale || color != FLastColor || edges != FLastEdges;
  FLastEdges = edges;
  // Outside both footprints the scene was clear and stays clear: the pixels kept hold the
  // background (or the colour) as they are.
  const QRect area = whole ? QRect(QPoint(0, 0), size) : footprint.united(FLastFootprint);
  FLastFootprint = footprint;
  FLastColor = color;
  FWholeStale = false;
  DrawArea(scene, camera, color, area, frame, edges);
  return area;
}

QImage TViewRenderer::WholeFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  QImage frame(size, QImage::Format_ARGB32_Premultiplied);
  DrawArea(scene, camera, color, QRect(QPoint(0, 0), size), frame,
           EdgesFor(scene, camera, size));
  return frame;
}

void TViewRenderer::SetEdges(TEdgeSmoothing edges) {
  FEdges = edges;
  FWholeStale = true;
}

// Which way this frame's edges are smoothed (see SetEdges); a banded frame has its band
// made.
TEdgeSmoothing TViewRenderer::EdgesFor(const TScene3D& scene, const TCamera* camera,
                                              QSize size) {
  if (FEdges != TEdgeSmoothing::Band) return FEdges;
  if (!FSamplePointsRead) {
    FScene.SetSamplePoints(TOffscreenTarget::FourSamplePoints());
    FSamplePointsRead = true;
  }
  return FScene.PrepareOutlineBand(scene, camera, size) ? TEdgeSmoothing::Band
                                                        : TEdgeSmoothing::FourSamples;
}

// The scene is drawn with one sample and its globe's outline smoothed by a band, or
// with four samples resolved into the composed target; then the background is laid under
// it, which gives the pixels of the scene laid over the background (premultiplied
// source-over is associative) with one pass over the area and no intermediate picture.
// Every pass but the clear is cut to the area: a whole clear is a plain fill, while a
// cut one is drawn sample by sample and costs more even for a globe of half the frame's
// height.
void TViewRenderer::DrawArea(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                             QRect area, QImage& frame, TEdgeSmoothing edges) {
  if (area.isEmpty()) return;
  const QSize size = frame.size();
  const GLuint background = FBackground ? StretchedBackground(size) : 0;
  const QRect framebufferArea(area.left(), size.height() - area.bottom() - 1, area.width(),
                              area.height());
  if (edges != TEdgeSmoothing::FourSamples) {
    FSingleTarget.Begin(size, color);
    GL()->glScissor(framebufferArea.x(), framebufferArea.y(), framebufferArea.width(),
                    framebufferArea.height());
    GL()->glEnable(GL_SCISSOR_TEST);
    FScene.Draw(scene, camera, size, edges);
    if (background) {
      // Where the globe covers a pixel whole, nothing shows through.
      GL()->glEnable(GL_STENCIL_TEST);
      GL()->glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
      GL()->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      FQuad.Draw(background, false, TComposition::Under);
      GL()->glDisable(GL_STENCIL_TEST);
    }
    GL()->glDisable(GL_SCISSOR_TEST);
    FReadback.Read(area, frame);
    return;
  }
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
