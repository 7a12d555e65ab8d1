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

// After the scene's own pictures (see ComposeArea's callers): a background still being
// decoded is waited for last, once everything else of the frame is ready. Its decoded copy
// is kept until a stretch needs the whole picture as a texture.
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

QRect TViewRenderer::UpdateFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                 QSize size, QImage& frame) {
  if (!IsValid() || size.isEmpty()) return {};
  if (frame.size() != size || frame.format() != QImage::Format_ARGB32_Premultiplied) {
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FWholeStale = true;
  }
  const TEdgeSmoothing edges = EdgesFor(scene, camera, color, size);
  // The pixels kept from a frame smoothed the other way would not match.
  const bool whole = FWholeStale || color != FLastColor || edges != FLastEdges;
  FLastEdges = edges;
  // Outside the shapes drawn otherwise than before, the pixels kept hold what this frame
  // would draw there.
  const QRect changed = FScene.ChangedArea(scene, camera, size);
  const QRect area = whole ? QRect(QPoint(0, 0), size) : changed;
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
           EdgesFor(scene, camera, color, size));
  return frame;
}

void TViewRenderer::SetEdges(TEdgeSmoothing edges) {
  FEdges = edges;
  FWholeStale = true;
}

// Which way this frame's edges are smoothed (see SetEdges); a banded frame has its band
// made.
TEdgeSmoothing TViewRenderer::EdgesFor(const TScene3D& scene, const TCamera* camera,
                                       TAlphaColor color, QSize size) {
  // One sample draws straight over the background: only for a view cleared to transparent.
  if (FEdges == TEdgeSmoothing::FourSamples || (color >> 24) != 0) {
    return TEdgeSmoothing::FourSamples;
  }
  if (FEdges == TEdgeSmoothing::None) return FEdges;
  if (!FSamplePointsRead) {
    if (const auto points = TOffscreenTarget::FourSamplePoints()) FScene.SetSamplePoints(*points);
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
  if (ComposeArea(scene, camera, color, area, frame.size(), edges)) FReadback.Read(area, frame);
  ReleaseFourSamples();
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

// Leaves the framebuffer that holds the area bound; false when a framebuffer object could not
// be made.
bool TViewRenderer::ComposeArea(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                QRect area, QSize size, TEdgeSmoothing edges) {
  TakeNewBackground();
  const GLuint background = HasBackground() ? StretchedBackground(size) : 0;
  if (FFailed) return false;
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
    if (background) {
      GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FStretched->handle());
      GL()->glBlitFramebuffer(r.left(), r.top(), r.right() + 1, r.bottom() + 1, r.left(), r.top(),
                              r.right() + 1, r.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FSingleTarget.Handle());
    }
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
    FScene.Draw(scene, camera, size, edges, background);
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
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(composed, framebufferArea);
  if (background) FQuad.Draw(background, false, TComposition::Under);
  GL()->glDisable(GL_SCISSOR_TEST);
  return true;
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
