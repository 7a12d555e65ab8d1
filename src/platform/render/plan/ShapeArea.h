#pragma once

#include <QMatrix4x4>
#include <QRect>
#include <QSize>
#include <optional>

#include "scene/Mesh.h"

// How far the ring's rim is pushed out across its outline on the screen, in window pixels,
// so that every pixel a sample point of which the ring covers is drawn, however thin the
// ring is seen (kRingVertexShader).
constexpr float kRingRimPush = 1.5f;

// How far outside its projected vertices a shape's pixels can reach, in device pixels: the
// samples, the filtering and the ring's pushed rim.
constexpr float kShapeAreaMargin = 2;
static_assert(kRingRimPush < kShapeAreaMargin, "a shape's area holds the ring's pushed rim");

// The device pixels of a target of that size that a mesh drawn with meshToClip can touch:
// the rectangle around its vertices, kShapeAreaMargin wider on every side, clipped to the
// target, top row 0; none when a vertex lies behind the eye.
std::optional<QRect> ShapeArea(const TMeshData& mesh, const QMatrix4x4& meshToClip,
                               QSize targetSize);

// A shape's area in window pixels (bottom row 0), the whole target where it has none.
QRect WindowArea(const std::optional<QRect>& area, QSize targetSize);
