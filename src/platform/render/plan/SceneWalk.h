#pragma once

#include <QMatrix4x4>
#include <QSize>

#include "scene/Camera.h"
#include "scene/Control3D.h"
#include "scene/FmxObject.h"
#include "scene/Light.h"
#include "scene/Shape3D.h"

// How the renderer walks a scene, shared by a frame's plan and by the upload of its pictures.

// The first enabled light met depth-first below root.
inline const TLight* FindLight(const TFmxObject& root) {
  for (const TFmxObject* child : root.Children()) {
    if (const auto* light = dynamic_cast<const TLight*>(child); light && light->Enabled) {
      return light;
    }
    if (const TLight* found = FindLight(*child)) return found;
  }
  return nullptr;
}

// Calls draw for each shape that a frame draws, in drawing order: depth-first, each
// element before its children, leaving out hidden elements with all they hold and shapes
// without a material or triangles.
template <typename TDraw>
void ForEachDrawnShape(const TFmxObject& parent, const TDraw& draw) {
  for (const TFmxObject* child : parent.Children()) {
    const auto* element = dynamic_cast<const TControl3D*>(child);
    if (!element || !element->Visible()) continue;
    const auto* shape = dynamic_cast<const TShape3D*>(element);
    if (shape && shape->MaterialSource() && !shape->Mesh().Indices.empty()) draw(*shape);
    ForEachDrawnShape(*element, draw);
  }
}

// The scene frame to clip space, for a target of that size.
inline QMatrix4x4 SceneToClip(const TCamera& camera, QSize targetSize) {
  const float aspect = float(targetSize.width()) / float(targetSize.height());
  return camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
}
