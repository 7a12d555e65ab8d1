#pragma once

#include <QVector3D>

#include "scene/MaterialSource.h"

// A colour's red, green and blue as fractions: each 8-bit channel divided by 255.
QVector3D ColorFraction(TAlphaColor color);

// The lit colour of one vertex (alpha 1): emissive + ambient + k * light * diffuse,
// channel by channel, clamped to [0, 1], with k = max(0, -N.L). normal is the vertex
// normal in the view's frame (unit length), lightDirection the unit direction in which
// the light travels there. The renderer's vertex shader computes the same.
QVector3D LitVertexColor(const QVector3D& normal, const QVector3D& lightDirection,
                         const TLightMaterialSource& material, TAlphaColor lightColor);
