/*
 * Computes the lighting of a vertex from packed colours, working on red, green and blue as
 * fractions; alpha is ignored.
 */
#include "scene/Lighting.h"

#include <algorithm>

QVector3D ColorFraction(TAlphaColor color) {
  return QVector3D(float((color >> 16) & 0xFF), float((color >> 8) & 0xFF), float(color & 0xFF)) /
         255.0f;
}

QVector3D LitVertexColor(const QVector3D& normal, const QVector3D& lightDirection,
                         const TLightMaterialSource& material, TAlphaColor lightColor) {
  // A normal straight against the light gives k = 1; one facing away gives a negative value, held
  // at 0 so that it does not darken the sum.
  const float k = std::max(0.0f, -QVector3D::dotProduct(normal, lightDirection));
  const QVector3D sum = ColorFraction(material.Emissive) + ColorFraction(material.Ambient) +
                        k * ColorFraction(lightColor) * ColorFraction(material.Diffuse);
  return {std::clamp(sum.x(), 0.0f, 1.0f), std::clamp(sum.y(), 0.0f, 1.0f),
          std::clamp(sum.z(), 0.0f, 1.0f)};
}
