#pragma once

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLTexture>
#include <QRect>
#include <memory>
#include <vector>

#include "render/frame/FramePath.h"
#include "render/frame/SceneRenderer.h"
#include "render/target/FrameReadback.h"
#include "render/target/OffscreenTarget.h"
#include "render/target/ViewQuad.h"
#include "scene/MaterialSource.h"
#include "scene/PictureHandle.h"

// A 3D view's frames: the scene as a multisampled off-screen target cleared to the view's
// colour gives it (which the read-back path's one-sample frames match, see TEdgeSmoothing),
// laid with premultiplied source-over on the background picture, which is stretched over
// the whole frame (not tiled, aspect not kept). On the read-back
// path (see TFramePath) the result is read back into the view's picture, and a frame draws
// again only the pixels of the shapes drawn otherwise than in the frame before, where they
// lay and where they lie: a spinning globe costs its own pixels, not the window's, nor its
// ring's where that stays as it was. On the OpenGL path every frame is drawn whole into
// the OpenGL widget's framebuffer (DrawWhole). All sizes in device pixels. Needs the owning
// OpenGL context current for every call, its destruction included.
class TViewRenderer {
 public:
  explicit TViewRenderer(TFramePath path = TFramePath::ReadBack)
      : FPath(path),
        FEdges(path == TFramePath::OpenGL ? TEdgeSmoothing::FourSamples : TEdgeSmoothing::Band) {}

  // False when the shaders could not be built, or a framebuffer object could not be made;
  // nothing is drawn then.
  bool IsValid() const { return !FFailed && FScene.IsValid() && FQuad.IsValid(); }

  // The picture drawn behind the scene, taken by the next frame (on the read-back path once
  // the scene's own textures are uploaded); an empty or unreadable picture draws none. The next
  // frame is drawn whole.
  void SetBackground(const TPictureHandle& picture);

  // Brings frame, the view's picture that the caller keeps between frames, up to date:
  // draws the pixels that the scene covered at the last call or covers now, or the whole
  // picture when it is new, its size or the colour changed, or the background did.
  // Returns the area drawn (top row 0), empty when none.
  QRect UpdateFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size,
                    QImage& frame);

  // A whole frame drawn anew as UpdateFrame draws it, into a new picture; what UpdateFrame
  // keeps between calls is left as it was.
  QImage WholeFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size);

  // The OpenGL widget's frame: the whole view at four samples a pixel, whatever SetEdges
  // says, into framebuffer (of that size, bottom row first), with nothing read back; what
  // UpdateFrame keeps is left as it was.
  void DrawWhole(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size,
                 GLuint framebuffer);

  // Makes ahead what a whole frame of that size will need whatever the scene: the
  // background's texture and its stretched copy, once the picture is decoded, and the
  // one-sample target when the frame will be drawn with one. Leaves a framebuffer bound.
  // False while the background is still being decoded.
  bool Prepare(QSize size, TAlphaColor color);

  // See TSceneRenderer::SetRingDetail, HoldsQuickRingLayer and RingLayersMade.
  void SetRingDetail(TRingDetail detail) { FScene.SetRingDetail(detail); }
  bool HoldsQuickRingLayer() const { return FScene.HoldsQuickRingLayer(); }
  int RingLayersMade() const { return FScene.RingLayersMade(); }

  // Draws the next step of the next ring picture uploaded whose shaders are not warmed up
  // yet in a small target of its own, with a globe picture uploaded (see
  // TSceneRenderer::WarmUpRing), so that the first frame of a ringed globe finds the
  // driver's shaders compiled. False when none was drawn: none is left, none is uploaded
  // yet, or on the OpenGL path, whose whole four-sample frames use none of the ring layer's
  // shaders.
  bool WarmUpNextRing();

  // See TSceneRenderer::UploadAheadStep.
  bool UploadAheadStep(const TPictureHandle& picture) { return FScene.UploadAheadStep(picture); }
  bool IsUploaded(const TPictureHandle& picture) const { return FScene.IsUploaded(picture); }

  // How the read-back path's frames and WholeFrame smooth edges (Band by default there,
  // FourSamples on the OpenGL path); the next frame is drawn whole. Screenshots and the
  // OpenGL widget's frames always use four samples.
  void SetEdges(TEdgeSmoothing edges);

  // The scene alone rendered anew, top row first, ARGB32 premultiplied.
  QImage RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size);

 private:
  void TakeNewBackground();
  bool HasBackground() const;
  GLuint StretchedBackground(QSize size);
  // The background taken and stretched to size, 0 for none.
  GLuint BackgroundFor(QSize size);
  void ReleaseFourSamples();
  // The framebuffer the samples are resolved into, of that size.
  GLuint ComposedTarget(QSize size);
  // The frame's plan, its edges smoothed as SetEdges says where the view is cleared to
  // transparent.
  TFramePlan PlanFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size);
  // Draws area (top row 0) of the planned frame and reads it into frame.
  void DrawArea(const TFramePlan& plan, TAlphaColor color, QRect area, QImage& frame);
  bool ComposeArea(const TFramePlan& plan, TAlphaColor color, QRect area);
  // Copies the background into area (window pixels, bottom row 0) of the bound one-sample
  // target.
  void CopyBackground(const TFramePlan& plan, QRect area);

  TSceneRenderer FScene;
  TViewQuad FQuad;
  TOffscreenTarget FTarget;
  TOffscreenTarget FSingleTarget{TOffscreenTarget::TSamples::One};
  TFramePath FPath;
  TEdgeSmoothing FEdges;
  bool FSamplePointsRead = false;
  // A framebuffer object could not be made.
  bool FFailed = false;
  TEdgeSmoothing FLastEdges = TEdgeSmoothing::Band;
  // The background: as a texture once a stretch has sampled it; before, its decoded copy.
  std::unique_ptr<QOpenGLTexture> FBackground;
  QImage FBackgroundPicture;
  // Given by SetBackground, not taken yet.
  TPictureHandle FNewBackground;
  bool FBackgroundNew = false;
  // The background stretched to the frame's size once, so that a frame reads it 1 : 1.
  std::unique_ptr<QOpenGLFramebufferObject> FStretched;
  // Where the resolved scene is laid on the background before it is read back (and where
  // a screenshot's scene is resolved alone); made for a four-sample frame, like FTarget.
  std::unique_ptr<QOpenGLFramebufferObject> FComposed;
  TFrameReadback FReadback;
  // The ring pictures warmed up (by TPictureHandle::Key).
  std::vector<const void*> FRingsWarmedUp;
  // The steps of the next one drawn so far.
  int FRingWarmUpSteps = 0;
  // What the last UpdateFrame drew with.
  TAlphaColor FLastColor = claNull;
  bool FWholeStale = true;
};
