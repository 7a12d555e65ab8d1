#include "render/frame/SceneRenderer.h"

#include <QOpenGLTexture>
#include <algorithm>
#include <cmath>

#include "render/plan/SceneWalk.h"
#include "render/picture/RotationalSymmetry.h"
#include "scene/Disk.h"
#include "scene/Lighting.h"
#include "scene/Scene3D.h"

// What the renderer tells of a frame before drawing it: where the shapes fall in the
// target, and how a ring that looks the same turned is laid.

std::optional<QRect> TSceneRenderer::ShapeArea(const TShape3D& shape, const QMatrix4x4& sceneToClip,
                                               QSize targetSize) const {
  constexpr float kMargin = 2;
  const QMatrix4x4 meshToClip = sceneToClip * DrawnMeshToScene(shape);
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const TMeshVertex& vertex : shape.Mesh().Vertices) {
    const QVector4D clip = meshToClip * QVector4D(vertex.Position, 1);
    // In front of the eye a triangle's pixels lie inside the outline of its projected
    // corners.
    if (clip.w() <= 1e-6f) return std::nullopt;
    const float x = (clip.x() / clip.w() + 1) / 2 * float(targetSize.width());
    const float y = (1 - clip.y() / clip.w()) / 2 * float(targetSize.height());
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (left > right) return QRect();
  // Clamped before rounding, so that a corner far outside stays a valid number.
  const auto pixel = [](float value, int size) {
    return int(std::floor(std::clamp(value, -kMargin - 1, float(size) + kMargin + 1)));
  };
  return QRect(QPoint(pixel(left - kMargin, targetSize.width()),
                      pixel(top - kMargin, targetSize.height())),
               QPoint(pixel(right + kMargin, targetSize.width()),
                      pixel(bottom + kMargin, targetSize.height())))
      .intersected(QRect(QPoint(0, 0), targetSize));
}

QMatrix4x4 TSceneRenderer::DrawnMeshToScene(const TShape3D& shape) const {
  if (!shape.TwoSide || !dynamic_cast<const TDisk*>(&shape)) return shape.MeshToViewMatrix();
  const auto entry = FTextures.find(shape.MaterialSource()->Texture().Key());
  if (entry == FTextures.end() || !entry->second.Turning || !entry->second.Texture) {
    return shape.MeshToViewMatrix();
  }
  // The centre as a point of the mesh, whose (x, 0, z) shows texture coordinate
  // (0.5 + x, 0.5 - z), v = 0 at the picture's top.
  const QPointF centre = entry->second.Turning->Centre;
  const QOpenGLTexture& texture = *entry->second.Texture;
  const QVector3D meshCentre(float(centre.x() / texture.width() - 0.5), 0,
                             float(0.5 - centre.y() / texture.height()));
  // Turned about that point before the mesh is fitted into its box, which may stretch it
  // a little: the stretched disc, not the picture, decides how it lies.
  const QVector3D at = shape.MeshMatrix().map(meshCentre);
  QMatrix4x4 toCentre, fromCentre;
  toCentre.translate(at);
  fromCentre.translate(-at);
  return Unturned(shape.AbsoluteMatrix() * toCentre) * fromCentre * shape.MeshMatrix();
}

QRect TSceneRenderer::RingLayerArea(const TShape3D& ring, const QMatrix4x4& sceneToClip,
                                    QSize targetSize) const {
  const QRect area =
      ShapeArea(ring, sceneToClip, targetSize).value_or(QRect(QPoint(0, 0), targetSize));
  return {area.left(), targetSize.height() - area.bottom() - 1, area.width(), area.height()};
}

TSceneRenderer::TShapeState TSceneRenderer::StateOf(const TShape3D& shape, const TCamera& camera,
                                                    const QMatrix4x4& sceneToClip, QSize targetSize,
                                                    const TLight* light) const {
  TShapeState state;
  const QMatrix4x4 meshToScene = DrawnMeshToScene(shape);
  state.MeshToClip = sceneToClip * meshToScene;
  state.Material = shape.MaterialSource();
  state.Picture = state.Material->Texture().Key();
  state.Opacity = shape.Opacity();
  state.MeshVersion = shape.MeshVersion();
  if (const auto* lit = dynamic_cast<const TLightMaterialSource*>(state.Material)) {
    state.Colors = {lit->Emissive, lit->Ambient, lit->Diffuse};
    if (light) state.LightDirection = light->AbsoluteDirection(), state.LightColor = light->Color;
  }
  state.Area = ShapeArea(shape, sceneToClip, targetSize);
  state.FromLayer = &shape == FBandedRing;
  if (state.FromLayer) {
    const auto entry = FTextures.find(state.Picture);
    const int texels =
        entry != FTextures.end() && entry->second.Texture ? entry->second.Texture->width() : 1;
    const TRingView view = RingViewOf(meshToScene, state.Opacity, *FBandedGlobe, sceneToClip,
                                      camera.AbsolutePosition(), targetSize);
    state.LayerKept =
        FRingLayer.Keeps(view, state.Picture, texels, targetSize,
                         RingLayerArea(shape, sceneToClip, targetSize), FUnder, FRingDetail);
    state.Layer = FRingLayer.Generation() + (state.LayerKept ? 0 : 1);
  }
  return state;
}

// A ring drawn from the layer it was drawn from before shows the same pixels, though its
// transform may have moved by a rounding; anything else must be drawn as it was.
bool TSceneRenderer::TShapeState::DrawsAs(const TShapeState& before) const {
  if (Area != before.Area || Picture != before.Picture || Opacity != before.Opacity) return false;
  if (FromLayer || before.FromLayer) {
    return FromLayer && before.FromLayer && LayerKept && Layer == before.Layer;
  }
  return MeshToClip == before.MeshToClip && Material == before.Material &&
         MeshVersion == before.MeshVersion && Colors == before.Colors &&
         LightDirection == before.LightDirection && LightColor == before.LightColor;
}

QRect TSceneRenderer::ChangedArea(const TScene3D& scene, const TCamera* camera, QSize targetSize) {
  const QRect whole(QPoint(0, 0), targetSize);
  QRect changed;
  bool behindTheEye = false;
  const auto add = [&](const std::optional<QRect>& area) {
    behindTheEye = behindTheEye || !area;
    if (area) changed |= *area;
  };
  std::unordered_map<const TShape3D*, TShapeState> states;
  if (camera && !targetSize.isEmpty()) {
    const QMatrix4x4 sceneToClip = SceneToClip(*camera, targetSize);
    const TLight* light = FindLight(scene);
    ForEachDrawnShape(scene, [&](const TShape3D& shape) {
      TShapeState state = StateOf(shape, *camera, sceneToClip, targetSize, light);
      const auto before = FLastStates.find(&shape);
      if (before == FLastStates.end() || !state.DrawsAs(before->second)) {
        add(state.Area);
        if (before != FLastStates.end()) add(before->second.Area);
      }
      states.emplace(&shape, std::move(state));
    });
  }
  for (const auto& [shape, state] : FLastStates) {
    if (!states.contains(shape)) add(state.Area);
  }
  FLastStates = std::move(states);
  return behindTheEye ? whole : changed.intersected(whole);
}
