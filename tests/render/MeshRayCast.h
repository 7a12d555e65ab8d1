#pragma once

#include <QVector2D>
#include <QVector3D>
#include <optional>

class TShape3D;
class TLightMaterialSource;

// What the renderer should draw where a ray meets a shape: the nearest hit on its mesh
// (both faces), with the vertex colour and texture coordinate interpolated across the
// triangle as OpenGL does (linearly in the triangle's plane). A software reference for
// single pixels.
struct TMeshHit {
  float Distance;   // along the ray, in scene units when the direction is unit
  QVector3D Shade;  // interpolated vertex colour; (1, 1, 1) for unlit materials
  QVector2D TexCoord;
};

struct TLighting {
  QVector3D Direction;  // unit, where the light travels, scene frame
  unsigned Color;       // ARGB
};

// origin and direction in the scene frame; lighting used when the material is lit.
std::optional<TMeshHit> CastRay(const TShape3D& shape, const TLighting& lighting,
                                const QVector3D& origin, const QVector3D& direction);
