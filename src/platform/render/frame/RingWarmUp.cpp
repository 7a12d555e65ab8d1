// A software rasteriser compiles a shader anew for each state it is first drawn with (the
// pictures' formats, the targets', the blending): the first frame of a ringed globe would
// pay for the programs of the ring's layer, the globe's pass under it and its band, each
// tens of milliseconds. Here a small scene of a globe in a ring, drawn with the pictures
// uploaded, pays for them ahead, a program a step between frames, and leaves nothing
// behind that a later frame would see.
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <array>
#include <memory>

#include "render/frame/SceneRenderer.h"
#include "render/frame/ViewRenderer.h"
#include "render/resources/TextureUnits.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/Scene3D.h"
#include "scene/Sphere.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

// A globe in its ring and a view of it, as a viewer's scene holds them.
struct TWarmUpScene {
  TScene3D Root;
  TLightMaterialSource* Globe = nullptr;
  TTextureMaterialSource* Ring = nullptr;
  TSphere* Sphere = nullptr;
  TDisk* Disk = nullptr;
  TDummy* Rig = nullptr;
  TCamera* Camera = nullptr;

  TWarmUpScene() {
    Globe = Root.AddChild(std::make_unique<TLightMaterialSource>());
    Ring = Root.AddChild(std::make_unique<TTextureMaterialSource>());
    Sphere = Root.AddChild(std::make_unique<TSphere>());
    Sphere->Scale.SetPoint(10, 10, 10);
    Sphere->SetMaterialSource(Globe);
    Disk = Sphere->AddChild(std::make_unique<TDisk>());
    Disk->Scale.SetPoint(2.2f, 2.2f, 2.2f);
    Disk->TwoSide = true;
    Disk->SetMaterialSource(Ring);
    Rig = Root.AddChild(std::make_unique<TDummy>());
    Rig->RotationAngle.SetX(-20);
    Camera = Rig->AddChild(std::make_unique<TCamera>());
    Camera->Position.SetZ(-15);
    Camera->SetTarget(Sphere);
    Rig->AddChild(std::make_unique<TLight>())->Position.SetZ(-30);
  }
};

// The units a scene's passes bind textures to.
constexpr std::array kPassUnits{0,
                                kEdgeUnit,
                                kBackgroundUnit,
                                kRingUnit,
                                kRingUnderUnit,
                                kRingBeforeUnit,
                                kRingProfileUnit,
                                kRingProfileUnit + 1};

// The GL state that the frames drawn before and after the warm-up share, saved when made
// and put back when it ends: framebuffers, viewport, scissor, blending and the textures of
// the passes' units.
class TSavedFrameState {
 public:
  TSavedFrameState() {
    QOpenGLExtraFunctions* gl = GL();
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &FDraw);
    gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &FRead);
    gl->glGetIntegerv(GL_VIEWPORT, FViewport.data());
    gl->glGetIntegerv(GL_SCISSOR_BOX, FScissor.data());
    FScissored = gl->glIsEnabled(GL_SCISSOR_TEST);
    FBlended = gl->glIsEnabled(GL_BLEND);
    gl->glGetIntegerv(GL_ACTIVE_TEXTURE, &FActive);
    for (std::size_t k = 0; k < kPassUnits.size(); ++k) {
      gl->glActiveTexture(GLenum(GL_TEXTURE0 + kPassUnits[k]));
      gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &FTextures[k]);
    }
    gl->glActiveTexture(GLenum(FActive));
  }
  TSavedFrameState(const TSavedFrameState&) = delete;
  TSavedFrameState& operator=(const TSavedFrameState&) = delete;

  ~TSavedFrameState() {
    QOpenGLExtraFunctions* gl = GL();
    for (std::size_t k = 0; k < kPassUnits.size(); ++k) {
      gl->glActiveTexture(GLenum(GL_TEXTURE0 + kPassUnits[k]));
      gl->glBindTexture(GL_TEXTURE_2D, GLuint(FTextures[k]));
    }
    gl->glActiveTexture(GLenum(FActive));
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(FDraw));
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(FRead));
    gl->glViewport(FViewport[0], FViewport[1], FViewport[2], FViewport[3]);
    gl->glScissor(FScissor[0], FScissor[1], FScissor[2], FScissor[3]);
    FScissored ? gl->glEnable(GL_SCISSOR_TEST) : gl->glDisable(GL_SCISSOR_TEST);
    FBlended ? gl->glEnable(GL_BLEND) : gl->glDisable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

 private:
  GLint FDraw = 0;
  GLint FRead = 0;
  std::array<GLint, 4> FViewport{};
  std::array<GLint, 4> FScissor{};
  bool FScissored = false;
  bool FBlended = false;
  GLint FActive = GL_TEXTURE0;
  std::array<GLint, kPassUnits.size()> FTextures{};
};

}  // namespace

void TSceneRenderer::WarmUpRing(const TPictureHandle& globe, const TPictureHandle& ring,
                                QSize targetSize, GLuint background, TRingWarmUpStep step) {
  TWarmUpScene scene;
  scene.Globe->SetTexture(globe);
  scene.Ring->SetTexture(ring);
  const TRingDetail detail = FRingDetail;
  TRingLayer::TSetAside held = FRingLayer.SetAside();
  const QRect box(QPoint(0, 0), targetSize);
  GL()->glScissor(0, 0, targetSize.width(), targetSize.height());
  GL()->glEnable(GL_SCISSOR_TEST);
  const auto draw = [&](TRingDetail planned, float rigX, unsigned passes) {
    FRingDetail = planned;
    scene.Rig->RotationAngle.SetX(rigX);
    DrawPasses(Plan(scene.Root, scene.Camera, targetSize, TEdgeSmoothing::Band, background), box,
               passes);
  };
  // Each step draws the passes of the one before it again, as a frame draws them: the
  // driver builds the blending and the other state a pass finds into its shaders.
  using enum TRingWarmUpStep;
  unsigned passes = 0;
  if (step != Layer) passes |= kGlobeUnderRing;
  if (step != Layer && step != GlobeUnderRing) passes |= kOutlineBand;
  draw(TRingDetail::Whole, -30, passes);
  // The view turned a little, as a view that moves makes its layer.
  if (step == QuickLayer) draw(TRingDetail::Moving, -40, 0);
  if (step == PassesOverQuickLayer) draw(TRingDetail::Moving, -40, passes);
  FRingDetail = detail;
  // A frame that makes a ring's layer anew can differ by a level at the globe's outline from
  // one that keeps it: the next frame must find the layer the frame before left, counted as
  // it was.
  FRingLayer.PutBack(std::move(held));
  FResources.ForgetMeshOf(*scene.Sphere);
  FResources.ForgetMeshOf(*scene.Disk);
}

bool TViewRenderer::WarmUpNextRing() {
  if (FPath == TFramePath::OpenGL || !IsValid()) return false;
  using TKind = TSceneResources::TPictureKind;
  const std::vector<TPictureHandle> globes = FScene.UploadedPictures(TKind::Opaque);
  const std::vector<TPictureHandle> rings = FScene.UploadedPictures(TKind::Turned);
  const auto ring = std::find_if(rings.begin(), rings.end(), [this](const TPictureHandle& p) {
    return std::find(FRingsWarmedUp.begin(), FRingsWarmedUp.end(), p.Key()) == FRingsWarmedUp.end();
  });
  if (globes.empty() || ring == rings.end()) return false;
  // Made as a frame's target and background are; neither side a power of two, as a
  // view's, which the driver's shaders tell apart.
  const QSize size(97, 65);
  // Put back once the target and background made here are gone.
  const TSavedFrameState saved;
  TOffscreenTarget target(TOffscreenTarget::TSamples::One);
  QOpenGLFramebufferObjectFormat format;
  format.setInternalTextureFormat(GL_RGBA8);
  const QOpenGLFramebufferObject background(size, format);
  const auto step = TSceneRenderer::TRingWarmUpStep(FRingWarmUpSteps);
  if (++FRingWarmUpSteps == TSceneRenderer::kRingWarmUpSteps) {
    FRingWarmUpSteps = 0;
    FRingsWarmedUp.push_back(ring->Key());
  }
  if (!background.isValid() || !target.Bind(size, false)) return true;
  FScene.WarmUpRing(globes.front(), *ring, size, background.texture(), step);
  return true;
}
