/*
 * Boxes the pixels a projected mesh can touch, and turns such a box upside down for window
 * coordinates. A missing box and an empty one differ: the first becomes the whole target in
 * WindowArea, the second stays empty.
 */
#include "render/plan/ShapeArea.h"

#include <algorithm>
#include <cmath>

std::optional<QRect> ShapeArea(const TMeshData& mesh, const QMatrix4x4& meshToClip,
                               QSize targetSize) {
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const TMeshVertex& vertex : mesh.Vertices) {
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
  // No vertex was met, so the bounds are still at their infinite starting values.
  if (left > right) return QRect();
  // Clamped before rounding, so that a corner far outside stays a valid number.
  const auto pixel = [](float value, int size) {
    // The limits lie one pixel beyond the margin, so a box wholly off the target stays off it and
    // the intersection is empty.
    return int(
        std::floor(std::clamp(value, -kShapeAreaMargin - 1, float(size) + kShapeAreaMargin + 1)));
  };
  return QRect(QPoint(pixel(left - kShapeAreaMargin, targetSize.width()),
                      pixel(top - kShapeAreaMargin, targetSize.height())),
               QPoint(pixel(right + kShapeAreaMargin, targetSize.width()),
                      pixel(bottom + kShapeAreaMargin, targetSize.height())))
      .intersected(QRect(QPoint(0, 0), targetSize));
}

QRect WindowArea(const std::optional<QRect>& area, QSize targetSize) {
  const QRect a = area.value_or(QRect(QPoint(0, 0), targetSize));
  // In a target 100 high, rows 10 to 19 from the top become rows 80 to 89 from the bottom.
  return {a.left(), targetSize.height() - a.bottom() - 1, a.width(), a.height()};
}
