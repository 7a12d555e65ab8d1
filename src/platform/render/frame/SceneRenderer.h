#pragma once

#include <QRect>
#include <QSize>
#include <QVector2D>
#include <array>
#include <vector>

#include "render/globe/GlobePasses.h"
#include "render/plan/ChangedAreas.h"
#include "render/plan/FramePlan.h"
#include "render/resources/SceneResources.h"
#include "render/ring/RingLayer.h"
#include "scene/PictureHandle.h"

class TCamera;
class TScene3D;

// Draws the visible 3D elements of a scene into the bound framebuffer: depth-first, each
// element before its visible 3D children; depth test less-or-equal with writes,
// premultiplied source-over blending, back faces (counter-clockwise on the screen) culled
// unless the shape is two-sided (see TGlobePasses, and TSceneResources for the meshes and
// textures kept). A frame is planned first (Plan), then its changed pixels told
// (ChangedArea) and it is drawn (Draw), each from the one plan. Needs the owning OpenGL
// context current for every call, its destruction included.
class TSceneRenderer {
 public:
  TSceneRenderer();
  TSceneRenderer(const TSceneRenderer&) = delete;
  TSceneRenderer& operator=(const TSceneRenderer&) = delete;

  // False when the shaders could not be built (the reason went to the warning log), or a
  // framebuffer object of the ring's layer could not be made.
  bool IsValid() const { return FValid && !FRingLayer.Failed(); }

  // The frame of the scene with the camera's view and a projection of the target's aspect
  // (nothing to draw without a camera), its textures uploaded first. FourSamples: the
  // target's samples smooth every edge. Band: the target has one sample, depth is neither
  // tested nor written, and the globe's outline is smoothed by its band to the pixels that
  // four samples give: the globe's colour times the share of the four sample points that it
  // covers, plus the background (a texture of the target's size, bottom row first; 0 for
  // none, transparent) times the rest. A frame that a band cannot smooth (see PlanFrame) is
  // planned with four samples. None: one sample, no smoothing.
  TFramePlan Plan(const TScene3D& scene, const TCamera* camera, QSize targetSize,
                  TEdgeSmoothing edges = TEdgeSmoothing::FourSamples, GLuint background = 0);

  // The device pixels (top row 0) whose colours can differ between the planned frame and
  // the frame planned where this was last asked (see TChangedAreas). A ring drawn from a
  // layer that stays is drawn as it was.
  QRect ChangedArea(const TFramePlan& plan);

  // Draws the planned frame over box (window pixels, bottom row 0: the pixels the caller's
  // scissor box lets through), the caller having cleared depth and laid what lies behind
  // the scene.
  void Draw(const TFramePlan& plan, QRect box);
  // The whole frame with four samples and no background.
  void Draw(const TScene3D& scene, const TCamera* camera, QSize targetSize);

  // Lets the ring's layer go: what lies under the ring (the plan's background) changes.
  void ForgetRingLayer() { FRingLayer.Release(); }
  // How much work the banded frames planned next may give a ring's layer made anew (see
  // TRingDetail); Whole unless told.
  void SetRingDetail(TRingDetail detail) { FRingDetail = detail; }
  // Whether the ring's layer held was made with four taps a pixel, while the view moved.
  bool HoldsQuickRingLayer() const { return FRingLayer.IsQuick(); }
  // Counts the ring's layers made.
  int RingLayersMade() const { return FRingLayer.LayersMade(); }

  // Where the four sample points of a multisampled target lie inside a pixel, from its
  // lower left corner; read from the driver by the owner of such a target.
  void SetSamplePoints(const std::array<QVector2D, 4>& points) { FSamplePoints = points; }

  // Uploads the textures of the shapes that a frame of the scene draws, as planning it
  // would: a caller that has more to wait for can wait for it after them.
  void UploadPictures(const TScene3D& scene);
  // See TSceneResources.
  bool UploadAheadStep(const TPictureHandle& picture) {
    return FResources.UploadAheadStep(picture);
  }
  bool IsUploaded(const TPictureHandle& picture) const { return FResources.IsUploaded(picture); }
  std::vector<TPictureHandle> UploadedPictures(TSceneResources::TPictureKind kind) const {
    return FResources.UploadedPictures(kind);
  }

  // The steps that draw a globe in a ring ahead, each paying for about one of the ring's
  // programs: its layer made whole, then also the globe's pass under it, then also the
  // outline band beside it, then also a quick layer, then also the passes over that.
  enum class TRingWarmUpStep {
    Layer,
    GlobeUnderRing,
    OutlineBand,
    QuickLayer,
    PassesOverQuickLayer
  };
  static constexpr int kRingWarmUpSteps = 5;
  // Draws a step of a globe with the globe picture in a ring with the ring picture, banded,
  // into the bound one-sample target of targetSize over background (see Plan), so that the
  // driver has compiled every state of the ring's programs before a frame needs them (see
  // RingWarmUp.cpp). What the frames after it find is left as it was: the ring's detail,
  // the changed areas (never told of it), the meshes kept, the ring's layer held and its
  // count. Leaves the GL state as a Draw does, the scissor test on over the target.
  void WarmUpRing(const TPictureHandle& globe, const TPictureHandle& ring, QSize targetSize,
                  GLuint background, TRingWarmUpStep step);

 private:
  // Brings the ring's layer to what the plan says, and copies its part under the globe over
  // box.
  void PrepareRing(const TFramePlan& plan, QRect box);
  // Draw, with only those of the passes after the ring's layer that passes names.
  enum : unsigned { kGlobeUnderRing = 1, kOutlineBand = 2 };
  void DrawPasses(const TFramePlan& plan, QRect box, unsigned passes);

  TSceneResources FResources;
  TGlobePasses FPasses;
  TRingLayer FRingLayer;
  bool FValid = false;
  TRingDetail FRingDetail = TRingDetail::Whole;
  TChangedAreas FChanged;
  std::array<QVector2D, 4> FSamplePoints{
      {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}}};
};
