// The read-back path's frames (see TFramePath::ReadBack), beside the OpenGL widget's frame in
// OpenGLWidgetFrame.cpp.
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QRegion>

#include "render/frame/ViewRenderer.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

}  // namespace

QRect TViewRenderer::UpdateFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size, QImage& frame) {
  if (!IsValid() || size.isEmpty()) return {};
  if (frame.size() != size || frame.format() != QImage::Format_ARGB32_Premultiplied) {
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FWholeStale = true;
  }
  const TFramePlan plan = PlanFrame(scene, camera, color, size);
  // The pixels kept from a frame smoothed the other way would not match.
  const bool whole = FWholeStale || color != FLastColor || plan.Edges != FLastEdges;
  FLastEdges = plan.Edges;
  // Outside the shapes drawn otherwise than before, the pixels kept hold what this frame
  // would draw there.
  const QRect changed = FScene.ChangedArea(plan);
  const QRect area = whole ? QRect(QPoint(0, 0), size) : changed;
  FLastColor = color;
  FWholeStale = false;
  DrawArea(plan, color, area, frame);
  return area;
}

QImage TViewRenderer::WholeFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  QImage frame(size, QImage::Format_ARGB32_Premultiplied);
  DrawArea(PlanFrame(scene, camera, color, size), color, QRect(QPoint(0, 0), size), frame);
  return frame;
}

// The scene's own pictures are uploaded before the background is taken (see
// TakeNewBackground).
TFramePlan TViewRenderer::PlanFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                    QSize size) {
  TEdgeSmoothing edges = FEdges;
  // One sample draws straight over the background: only for a view cleared to transparent.
  if ((color >> 24) != 0) edges = TEdgeSmoothing::FourSamples;
  if (edges == TEdgeSmoothing::Band && !FSamplePointsRead) {
    if (const auto points = TOffscreenTarget::FourSamplePoints()) FScene.SetSamplePoints(*points);
    FSamplePointsRead = true;
  }
  FScene.UploadPictures(scene);
  const GLuint background = BackgroundFor(size);
  return FScene.Plan(scene, camera, size, edges, background);
}

// The scene is drawn with one sample and its globe's outline smoothed by a band, or
// with four samples resolved into the composed target; then the background is laid under
// it, which gives the pixels of the scene laid over the background (premultiplied
// source-over is associative) with one pass over the area and no intermediate picture.
// Every pass but the clear is cut to the area: a whole clear is a plain fill, while a
// cut one is drawn sample by sample and costs more even for a globe of half the frame's
// height.
void TViewRenderer::DrawArea(const TFramePlan& plan, TAlphaColor color, QRect area, QImage& frame) {
  if (area.isEmpty()) return;
  if (ComposeArea(plan, color, area)) FReadback.Read(area, frame);
  ReleaseFourSamples();
}

// Where the ring's layer lies, its part under the globe (see TSceneRenderer::Draw) holds the
// background already: the background is copied into the rest of area alone.
void TViewRenderer::CopyBackground(const TFramePlan& plan, QRect area) {
  QRegion copied(area);
  if (plan.Ring) copied -= plan.Ring->Key.Area;
  GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FStretched->handle());
  for (const QRect& r : copied) {
    GL()->glBlitFramebuffer(r.left(), r.top(), r.right() + 1, r.bottom() + 1, r.left(), r.top(),
                            r.right() + 1, r.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FSingleTarget.Handle());
}

// Leaves the framebuffer that holds the area bound; false when a framebuffer object could not
// be made.
bool TViewRenderer::ComposeArea(const TFramePlan& plan, TAlphaColor color, QRect area) {
  if (FFailed) return false;
  const QSize size = plan.TargetSize;
  const TEdgeSmoothing edges = plan.Edges;
  const GLuint background = plan.Background;
  const QRect framebufferArea(area.left(), size.height() - area.bottom() - 1, area.width(),
                              area.height());
  if (edges != TEdgeSmoothing::FourSamples) {
    // One sample: the background is copied in first and the scene drawn over it, which for
    // a view cleared to transparent gives the same pixels as laying it under. A banded
    // draw tests no depth (see TSceneRenderer::Draw), so nothing needs clearing, and its
    // target needs no depth buffer.
    if (!FSingleTarget.Bind(size, edges == TEdgeSmoothing::None)) {
      FFailed = true;
      return false;
    }
    const QRect& r = framebufferArea;
    if (background) CopyBackground(plan, r);
    GL()->glScissor(r.x(), r.y(), r.width(), r.height());
    GL()->glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = background ? 0 : GL_COLOR_BUFFER_BIT;
    if (edges == TEdgeSmoothing::None) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) {
      GL()->glClearColor(0, 0, 0, 0);
      GL()->glClearDepthf(1);
      GL()->glDepthMask(GL_TRUE);
      GL()->glClear(clear);
    }
    FScene.Draw(plan, framebufferArea);
    GL()->glDisable(GL_SCISSOR_TEST);
    return FScene.IsValid();
  }
  const GLuint composed = ComposedTarget(size);
  if (!composed || !FTarget.Begin(size, color)) {
    FFailed = true;
    return false;
  }
  GL()->glScissor(framebufferArea.x(), framebufferArea.y(), framebufferArea.width(),
                  framebufferArea.height());
  GL()->glEnable(GL_SCISSOR_TEST);
  FScene.Draw(plan, framebufferArea);
  FTarget.ResolveInto(composed, framebufferArea);
  if (background) FQuad.Draw(background, false, TComposition::Under);
  GL()->glDisable(GL_SCISSOR_TEST);
  return true;
}
