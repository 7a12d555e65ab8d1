/*
 * Reads a colour between texels as the weighted sum of the four nearest ones.
 */
#include "render/picture/PictureSampler.h"

#include <algorithm>
#include <cmath>

TColor SamplePicture(const QImage& picture, float x, float y) {
  // For x = 2.25, fx is 1.75, x0 is 1 and wx is 0.75: a quarter of texel 1 and three quarters of
  // texel 2.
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
