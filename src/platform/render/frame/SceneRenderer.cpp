/*
 * Plans a scene's frame and draws it with OpenGL, keeping textures, meshes and a ring's layer
 * between frames. A plan is made first, reading the resources and the layer held; drawing then
 * follows the plan alone, either shape by shape or, for a banded globe with a ring, from the
 * layer. The context must be current throughout.
 */
#include "render/frame/SceneRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/plan/SceneWalk.h"
#include "render/resources/TextureUnits.h"
#include "scene/MaterialSource.h"
#include "scene/Scene3D.h"
#include "scene/Shape3D.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

}  // namespace

// The ring's layer is built only once the passes are valid; if either fails, DrawPasses draws
// nothing.
TSceneRenderer::TSceneRenderer() : FValid(FPasses.IsValid() && FRingLayer.Build()) {}

TFramePlan TSceneRenderer::Plan(const TScene3D& scene, const TCamera* camera, QSize targetSize,
                                TEdgeSmoothing edges, GLuint background) {
  if (!FValid) return PlanFrame(scene, nullptr, targetSize, edges, background, {});
  FResources.DropUnusedTextures();
  // FRingDetail counts only for plans made after it is set, which is why WarmUpRing sets it before
  // each Plan.
  const TPlanSources sources{
      [this](const TMaterialSource& material) { return FResources.FactsOf(material); },
      FRingLayer.Held(), FRingDetail};
  return PlanFrame(scene, camera, targetSize, edges, background, sources);
}

void TSceneRenderer::UploadPictures(const TScene3D& scene) {
  // The facts are discarded: the call is made for the upload that FactsOf brings about.
  ForEachDrawnShape(scene,
                    [this](const TShape3D& shape) { FResources.FactsOf(*shape.MaterialSource()); });
}

// UpdateFrame calls this for whole frames too, though it then ignores the area, so that the next
// comparison starts from the frame just planned.
QRect TSceneRenderer::ChangedArea(const TFramePlan& plan) {
  TShapeStates states;
  for (const TShapePlan& shape : plan.Shapes) {
    states.emplace(shape.Shape, ShapeStateOf(shape, plan));
  }
  return FChanged.Next(std::move(states), plan.TargetSize);
}

void TSceneRenderer::Draw(const TScene3D& scene, const TCamera* camera, QSize targetSize) {
  Draw(Plan(scene, camera, targetSize), QRect(QPoint(0, 0), targetSize));
}

void TSceneRenderer::Draw(const TFramePlan& plan, QRect box) {
  DrawPasses(plan, box, kGlobeUnderRing | kOutlineBand);
}

// The passes mask leaves out steps for the warm-up: with 0, a ringed plan only prepares its layer.
// Without a ring the shapes are drawn whatever the mask says, and box goes unused, so the caller's
// scissor alone limits them.
void TSceneRenderer::DrawPasses(const TFramePlan& plan, QRect box, unsigned passes) {
  if (!FValid || !plan.Draws) return;
  const bool banded = plan.Edges == TEdgeSmoothing::Band;
  QOpenGLExtraFunctions* gl = GL();
  // A banded draw holds one convex shape, its back faces culled: nothing to hide.
  if (banded) {
    gl->glDisable(GL_DEPTH_TEST);
  } else {
    gl->glEnable(GL_DEPTH_TEST);
  }
  gl->glDepthFunc(GL_LEQUAL);
  gl->glDepthMask(GL_TRUE);
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Fronts run clockwise as seen on the screen: GL_CW in window coordinates.
  gl->glFrontFace(GL_CW);
  gl->glCullFace(GL_BACK);
  // Banded with a ring: what lies under the globe is copied from the ring's layer, and the
  // globe and its band lay the ring's part before the globe over their own colours.
  const bool ringed = banded && plan.Ring;
  if (ringed) {
    // Comes first because the passes after it read the layer.
    PrepareRing(plan, box);
    if (passes & kGlobeUnderRing) FPasses.DrawGlobeUnderRing(plan, box, FResources, FRingLayer);
  } else {
    FRingLayer.Release();
    FPasses.DrawShapes(plan, FResources);
  }
  if (banded && plan.Globe && (passes & kOutlineBand))
    FPasses.DrawOutlineBand(plan, FResources, FRingLayer, FSamplePoints);
  // The band blends with two sources, so plain premultiplied blending is set again. Culling or a
  // depth test left on could drop a later pass over the whole view.
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  gl->glEnable(GL_BLEND);
}

void TSceneRenderer::PrepareRing(const TFramePlan& plan, QRect box) {
  const TRingPlan& ring = *plan.Ring;
  const TMaterialSource& material = *ring.Shape.Shape->MaterialSource();
  FResources.TextureOf(material).bind(kRingUnit);
  // Binding to kRingUnit leaves that unit active; later binds that name no unit expect unit 0.
  GL()->glActiveTexture(GL_TEXTURE0);
  FRingLayer.Update(ring, plan.SceneToClip * ring.Shape.MeshToScene,
                    FResources.MeshOf(*ring.Shape.Shape), kRingUnit, FResources.ProfileOf(material),
                    kRingProfileUnit);
  // Must follow Update, to copy the layer as it now stands. CopyBackground leaves the ring's area
  // out, so this copy brings the background there.
  FRingLayer.CopyUnderPart(box);
}
