#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <memory>

#include "render/SceneRenderer.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/Scene3D.h"
#include "scene/Sphere.h"

// A software rasteriser compiles a shader anew for each state it is first drawn with (the
// pictures' formats, the targets', the blending): the first frame of a ringed globe would
// pay for every program of the ring. Here a small scene of a globe in a ring, drawn with
// the pictures uploaded, pays for them ahead.

namespace {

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

}  // namespace

void TSceneRenderer::WarmUpRing(const TPictureHandle& globe, const TPictureHandle& ring,
                                QSize targetSize, GLuint background) {
  TWarmUpScene scene;
  scene.Globe->SetTexture(globe);
  scene.Ring->SetTexture(ring);
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glScissor(0, 0, targetSize.width(), targetSize.height());
  gl->glEnable(GL_SCISSOR_TEST);
  // The whole layer, then one for a view that moves.
  for (const TRingDetail detail : {TRingDetail::Whole, TRingDetail::Moving}) {
    SetRingDetail(detail);
    scene.Rig->RotationAngle.SetX(scene.Rig->RotationAngle.X() - 10);
    if (PrepareOutlineBand(scene.Root, scene.Camera, targetSize)) {
      Draw(scene.Root, scene.Camera, targetSize, TEdgeSmoothing::Band, background);
    }
  }
  gl->glDisable(GL_SCISSOR_TEST);
  SetRingDetail(TRingDetail::Whole);
  ForgetRingLayer();
  FMeshes.erase(scene.Sphere);
  FMeshes.erase(scene.Disk);
}

std::vector<TPictureHandle> TSceneRenderer::UploadedPictures(TPictureKind kind) const {
  std::vector<TPictureHandle> pictures;
  for (const auto& [key, entry] : FTextures) {
    if (entry.Picture.IsEmpty() || !entry.Texture || !entry.Uploading.isNull()) continue;
    const bool turned = entry.Turning && entry.Profile;
    if (kind == TPictureKind::Turned ? turned : !turned && entry.Opaque) {
      pictures.push_back(entry.Picture);
    }
  }
  return pictures;
}
