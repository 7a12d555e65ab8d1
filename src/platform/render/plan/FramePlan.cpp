/*
 * Turns a scene, a camera and a target size into one frame's plan, without drawing. PlanFrame
 * fills in camera, light and shapes first, because the band and ring are worked out from them; if
 * the band cannot serve the frame, it falls back to four samples. ShapeStateOf later reads the
 * finished plan to describe each shape for comparison with the frame before.
 */
#include "render/plan/FramePlan.h"

#include <QVector2D>
#include <algorithm>
#include <cmath>

#include "render/plan/SceneWalk.h"
#include "render/plan/ShapeArea.h"
#include "scene/Disk.h"
#include "scene/Lighting.h"
#include "scene/Scene3D.h"
#include "scene/Sphere.h"

namespace {

// A globe that a banded draw smooths: a one-sided, opaque sphere.
bool IsBandedGlobe(const TShapePlan& shape) {
  const TShape3D& s = *shape.Shape;
  return dynamic_cast<const TSphere*>(&s) && !s.TwoSide && s.Opacity() >= 1 &&
         (!shape.Facts || shape.Facts->Opaque);
}

// Reads plan.Globe without testing it, so the globe must be in the plan before this is called.
TRingPlan PlanRing(const TFramePlan& plan, const TShapePlan& ring, QVector3D hidden,
                   const TPlanSources& sources) {
  TRingPlan planned;
  planned.Shape = ring;
  const TShape3D& disc = *ring.Shape;
  planned.View = RingViewOf(ring.MeshToScene, disc.Opacity(), *plan.Globe->Shape, plan.SceneToClip,
                            plan.Eye, plan.TargetSize);
  // Set before the key is made, as the key is built from the view.
  planned.View.Hidden = hidden;
  const QRect area =
      WindowArea(ShapeArea(disc.Mesh(), plan.SceneToClip * ring.MeshToScene, plan.TargetSize),
                 plan.TargetSize);
  planned.Key = RingLayerKeyOf(planned.View, disc.MaterialSource()->Texture().Key(),
                               ring.Facts ? ring.Facts->Size.width() : 1, plan.TargetSize, area,
                               plan.Background);
  planned.Work = LayerWorkFor(sources.HeldLayer, planned.Key, sources.Detail);
  // With 4 layers made so far, a kept layer is number 4 and any other work yields number 5.
  planned.Layer = sources.HeldLayer.LayersMade + (planned.Work == TLayerWork::Keep ? 0 : 1);
  planned.Indices = RingIndexRange(disc, ring.Facts);
  planned.RimInsideSquared = RimInsideSquared(disc);
  const TShapePlan& globe = *plan.Globe;
  planned.GlobeArea = WindowArea(
      ShapeArea(globe.Shape->Mesh(), plan.SceneToClip * globe.MeshToScene, plan.TargetSize),
      plan.TargetSize);
  return planned;
}

// A flat ring cannot hide itself, and which of its points the globe hides is found point
// by point: the two are drawn back to front, with no depth. False where a band cannot
// smooth the frame.
bool PlanBand(TFramePlan& plan, const TPlanSources& sources) {
  // Nothing to smooth, so the frame stays banded, with no globe and an empty band.
  if (plan.Shapes.empty()) return true;
  const TShapePlan* globe = nullptr;
  const TShapePlan* ring = nullptr;
  for (const TShapePlan& shape : plan.Shapes) {
    if (!globe && IsBandedGlobe(shape)) {
      globe = &shape;
    } else if (!ring && dynamic_cast<const TDisk*>(shape.Shape) && shape.Shape->TwoSide) {
      ring = &shape;
    }
  }
  // A shape that is neither the globe nor the ring, a second globe included, shows up only in this
  // count.
  if (!globe || plan.Shapes.size() > (ring ? 2u : 1u)) return false;
  const QMatrix4x4 meshToClip = plan.SceneToClip * globe->MeshToScene;
  TOutlineBand band = OutlineBand(globe->Shape->Mesh(), meshToClip, plan.TargetSize);
  if (band.Vertices.empty()) return false;
  // Taken before the band is moved into the plan, which leaves the local one emptied. The plan is
  // first changed after the last test that can fail, so a refused frame keeps no half-made band.
  const QVector3D hidden = HiddenDisc(band, meshToClip, plan.TargetSize);
  plan.Band = std::move(band);
  plan.Globe = *globe;
  if (ring) plan.Ring = PlanRing(plan, *ring, hidden, sources);
  return true;
}

}  // namespace

TFramePlan PlanFrame(const TScene3D& scene, const TCamera* camera, QSize targetSize,
                     TEdgeSmoothing edges, std::uint32_t background, const TPlanSources& sources) {
  TFramePlan plan;
  plan.TargetSize = targetSize;
  plan.Edges = edges;
  plan.Background = background;
  if (!camera || targetSize.isEmpty()) return plan;
  plan.Draws = true;
  plan.SceneToClip = SceneToClip(*camera, targetSize);
  plan.Eye = camera->AbsolutePosition();
  plan.Light = FindLight(scene);
  if (plan.Light) {
    plan.LightDirection = plan.Light->AbsoluteDirection();
    plan.LightColor = ColorFraction(plan.Light->Color);
  }
  ForEachDrawnShape(scene, [&](const TShape3D& shape) {
    const TPictureFacts* facts = sources.FactsOf(*shape.MaterialSource());
    plan.Shapes.push_back({&shape, facts, DrawnMeshToScene(shape, facts)});
  });
  // PlanBand needs the shapes, SceneToClip and Eye already in the plan.
  if (edges == TEdgeSmoothing::Band && !PlanBand(plan, sources)) {
    plan.Edges = TEdgeSmoothing::FourSamples;
  }
  return plan;
}

TShapeState ShapeStateOf(const TShapePlan& shape, const TFramePlan& plan) {
  const TShape3D& s = *shape.Shape;
  TShapeState state;
  state.MeshToClip = plan.SceneToClip * shape.MeshToScene;
  state.Material = s.MaterialSource();
  state.Picture = state.Material->Texture().Key();
  state.Opacity = s.Opacity();
  state.MeshVersion = s.MeshVersion();
  // Colours and light are recorded just for a lit material; for others they keep their defaults,
  // so a change of light does not mark an unlit shape as changed.
  if (const auto* lit = dynamic_cast<const TLightMaterialSource*>(state.Material)) {
    state.Colors = {lit->Emissive, lit->Ambient, lit->Diffuse};
    if (plan.Light) {
      state.LightDirection = plan.Light->AbsoluteDirection();
      state.LightColor = plan.Light->Color;
    }
  }
  state.Area = ShapeArea(s.Mesh(), state.MeshToClip, plan.TargetSize);
  state.FromLayer = plan.Ring && plan.Ring->Shape.Shape == &s;
  if (state.FromLayer) {
    state.LayerKept = plan.Ring->Work == TLayerWork::Keep;
    state.Layer = plan.Ring->Layer;
  }
  return state;
}

QVector3D HiddenDisc(const TOutlineBand& band, const QMatrix4x4& meshToClip, QSize targetSize) {
  const QVector4D clip = meshToClip * QVector4D(0, 0, 0, 1);
  // A centre at or behind the eye has no usable projection, and dividing by such a w would blow
  // up.
  if (clip.w() <= 1e-6f) return {};
  const QVector2D middle((clip.x() / clip.w() + 1) / 2 * float(targetSize.width()),
                         (clip.y() / clip.w() + 1) / 2 * float(targetSize.height()));
  // The least edge value is taken as the distance in pixels from the middle to the nearest edge; a
  // negative one means the middle lies outside the outline.
  float inside = INFINITY;
  for (const QVector3D& edge : band.Edges) {
    inside = std::min(inside, edge.x() * middle.x() + edge.y() * middle.y() + edge.z());
  }
  // For a middle 200 pixels inside, the margin is 3 + 2 = 5 and the radius 195. At 3 pixels
  // inside, the margin of 3.03 leaves no disc.
  const float margin = 3 + 0.01f * inside;
  // The empty test is needed by itself: without edges, inside stays infinite and infinity minus
  // infinity is NaN, which the comparison with 0 would let through.
  if (band.Edges.empty() || inside - margin <= 0) return {};
  return {middle.x(), middle.y(), inside - margin};
}
