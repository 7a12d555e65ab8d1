/*
 * Tests by sampling whether a picture is unchanged by turning, and gives a disc's transform a turn
 * that doesn't depend on its spin. The test reads colours around circles with the bilinear sampler
 * above it; the transform is worked out from the mapped axes alone, without the picture.
 */
#include "render/TurnedPicture.h"

#include <QVector3D>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using TColor = std::array<float, 4>;

// Bilinear, as the texture is sampled: texel centres at half-integers, clamped to edge.
TColor Sample(const QImage& picture, float x, float y) {
  // At x = 2.75, fx is 2.25, so texel 2 weighs 0.75 and texel 3 weighs 0.25.
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float wx = fx - float(x0), wy = fy - float(y0);
  TColor sum{};
  for (int i = 0; i < 4; ++i) {
    const int px = std::clamp(x0 + i % 2, 0, picture.width() - 1);
    const int py = std::clamp(y0 + i / 2, 0, picture.height() - 1);
    const QRgb texel = reinterpret_cast<const QRgb*>(picture.constScanLine(py))[px];
    const float w = (i % 2 ? wx : 1 - wx) * (i / 2 ? wy : 1 - wy);
    const TColor channels{float(qRed(texel)), float(qGreen(texel)), float(qBlue(texel)),
                          float(qAlpha(texel))};
    for (int c = 0; c < 4; ++c) sum[c] += w * channels[c];
  }
  return sum;
}

}  // namespace

bool LooksTheSameTurned(const QImage& picture) {
  constexpr int kRays = 32;
  constexpr float kLevels = 2;
  constexpr float kPi = 3.14159265f;
  // A null picture is 0 by 0 and would pass as square. The format check also keeps Sample's cast
  // to QRgb valid.
  if (picture.isNull() || picture.width() != picture.height() ||
      picture.format() != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  const float centre = float(picture.width()) / 2;
  for (int r = 0; r < picture.width() / 2; ++r) {
    TColor low, high;
    low.fill(255), high.fill(0);
    // Taking in the neighbours one texel nearer and farther keeps a steep radial edge from failing
    // through sampling alone. With low 100 and high 120, values from 98 to 122 pass.
    for (int d = -1; d <= 1; ++d) {
      const TColor c = Sample(picture, centre + float(r + d), centre);
      for (int i = 0; i < 4; ++i)
        low[i] = std::min(low[i], c[i]), high[i] = std::max(high[i], c[i]);
    }
    for (int ray = 1; ray < kRays; ++ray) {
      const float angle = 2 * kPi * float(ray) / kRays;
      const TColor c =
          Sample(picture, centre + float(r) * std::cos(angle), centre - float(r) * std::sin(angle));
      for (int i = 0; i < 4; ++i) {
        if (c[i] < low[i] - kLevels || c[i] > high[i] + kLevels) return false;
      }
    }
  }
  return true;
}

QMatrix4x4 Unturned(const QMatrix4x4& toView) {
  const QVector3D a = toView.mapVector(QVector3D(1, 0, 0));
  const QVector3D b = toView.mapVector(QVector3D(0, 0, 1));
  // Parallel or vanishing axes give no usable normal; det then stops the calculation below.
  const QVector3D normal = QVector3D::crossProduct(a, b).normalized();
  QVector3D wanted = QVector3D(1, 0, 0) - normal * normal.x();
  if (wanted.lengthSquared() < 0.01f) wanted = QVector3D(0, 0, 1) - normal * normal.z();
  // wanted = alpha a + beta b, and a turn by phi about the element's Y axis takes its X axis to
  // cos(phi) a - sin(phi) b.
  const float aa = QVector3D::dotProduct(a, a), ab = QVector3D::dotProduct(a, b);
  const float bb = QVector3D::dotProduct(b, b);
  const float ar = QVector3D::dotProduct(a, wanted), br = QVector3D::dotProduct(b, wanted);
  // Cramer's rule on the dot products, since a and b may be skewed or of unequal length.
  const float det = aa * bb - ab * ab;
  if (det <= 0) return toView;
  const float alpha = (ar * bb - br * ab) / det, beta = (br * aa - ar * ab) / det;
  QMatrix4x4 unturned = toView;
  // rotate multiplies on the right, so the turn acts in the element's own frame. For a pure 90
  // degree turn about Y, a is (0, 0, -1) and b is (1, 0, 0): alpha is 0, beta is 1, and the -90
  // added undoes it.
  unturned.rotate(std::atan2(-beta, alpha) * 180 / 3.14159265f, 0, 1, 0);
  return unturned;
}
