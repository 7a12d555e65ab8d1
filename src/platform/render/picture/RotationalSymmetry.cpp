#include "render/picture/RotationalSymmetry.h"

#include <algorithm>
#include <cmath>

#include "render/picture/PictureSampler.h"

namespace {

// The centre of alpha along a row (step 1, 0) or a column (0, 1) of texels, from the
// texel at start; none where the line is clear.
std::optional<double> LineCentre(const QImage& picture, int startX, int startY, int stepX,
                                 int stepY) {
  double weight = 0, sum = 0;
  const int length = stepX ? picture.width() : picture.height();
  for (int i = 0; i < length; ++i) {
    const QRgb texel = reinterpret_cast<const QRgb*>(
        picture.constScanLine(startY + i * stepY))[startX + i * stepX];
    weight += qAlpha(texel);
    sum += qAlpha(texel) * (i + 0.5);
  }
  if (weight == 0) return std::nullopt;
  return sum / weight;
}

// The centre of alpha: across every sixteenth row first, then along the column and the row
// through it, where a picture that looks the same turned is symmetric about its centre.
std::optional<QPointF> AlphaCentre(const QImage& picture) {
  double weight = 0, x = 0;
  for (int row = 0; row < picture.height(); row += 16) {
    const auto* texels = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
    for (int column = 0; column < picture.width(); ++column) {
      weight += qAlpha(texels[column]);
      x += qAlpha(texels[column]) * (column + 0.5);
    }
  }
  if (weight == 0) return std::nullopt;
  const auto line = [&picture](double at, int size) {
    return std::clamp(int(std::floor(at)), 0, size - 1);
  };
  std::optional<double> across = x / weight, down;
  // Twice: the second pass along lines nearer the centre.
  for (int pass = 0; pass < 2 && across; ++pass) {
    down = LineCentre(picture, line(*across, picture.width()), 0, 0, 1);
    if (!down) return std::nullopt;
    across = LineCentre(picture, 0, line(*down, picture.height()), 1, 0);
  }
  if (!across) return std::nullopt;
  return QPointF(*across, *down);
}

}  // namespace

std::optional<TRotationalSymmetry> RotationalSymmetryOf(const QImage& picture) {
  constexpr int kRays = 32;
  constexpr float kLevels = 3;
  constexpr float kPi = 3.14159265f;
  if (picture.isNull() || picture.width() != picture.height() ||
      picture.format() != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  const std::optional<QPointF> centre = AlphaCentre(picture);
  if (!centre) return std::nullopt;
  const float cx = float(centre->x()), cy = float(centre->y());
  std::optional<float> clear;
  for (int r = 0; r < picture.width() / 2; ++r) {
    TColor low, high;
    low.fill(255), high.fill(0);
    for (int d = -1; d <= 1; ++d) {
      const TColor c = SamplePicture(picture, cx + float(r + d), cy);
      for (int i = 0; i < 4; ++i)
        low[i] = std::min(low[i], c[i]), high[i] = std::max(high[i], c[i]);
    }
    for (int ray = 1; ray < kRays; ++ray) {
      const float angle = 2 * kPi * float(ray) / kRays;
      const TColor c =
          SamplePicture(picture, cx + float(r) * std::cos(angle), cy - float(r) * std::sin(angle));
      for (int i = 0; i < 4; ++i) {
        if (c[i] < low[i] - kLevels || c[i] > high[i] + kLevels) return std::nullopt;
      }
      // Bilinear samples reach a texel further than their point.
      if (!clear && c[3] > 0) clear = std::max(0.0f, float(r) - 1.5f);
    }
    if (!clear && high[3] > 0) clear = std::max(0.0f, float(r) - 2.5f);
  }
  return TRotationalSymmetry{*centre, clear.value_or(float(picture.width()))};
}
