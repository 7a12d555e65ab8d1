#include "Emblem.h"

#include <algorithm>
#include <cmath>

#include "EmblemShape.h"

namespace bake {
namespace {

constexpr int kAboutWidth = 435;
constexpr int kAboutHeight = 280;

// The About picture's emblem: white ring, light-grey globe, soft edges about
// three pixels wide so it sits gently on the window's background.
constexpr EmblemPalette kAboutPalette{252, 160, 0.78, 250, 236};
constexpr double kAboutFeather = 5.5;

// The icon's emblem in silver-grey on the indigo square.
constexpr EmblemPalette kIconPalette{232, 168, 0.8, 222, 200};
constexpr double kIconTop[3] = {62, 66, 143}, kIconBottom[3] = {19, 23, 64};
constexpr double kIconEmblemWidth = 0.86;  // of the side

// Samples per pixel along each axis for the icon's rounded corners.
constexpr int kSubsamples = 4;

int level(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// Coverage of pixel (x, y) by a size x size square with rounded corners.
double roundedSquareCoverage(int x, int y, int size, double radius) {
  int inside = 0;
  for (int j = 0; j < kSubsamples; ++j) {
    for (int i = 0; i < kSubsamples; ++i) {
      const double sx = x + (i + 0.5) / kSubsamples, sy = y + (j + 0.5) / kSubsamples;
      const double cx = std::clamp(sx, radius, size - radius);
      const double cy = std::clamp(sy, radius, size - radius);
      inside += std::hypot(sx - cx, sy - cy) <= radius ? 1 : 0;
    }
  }
  return double(inside) / (kSubsamples * kSubsamples);
}

// Corner radius: about 24/256 of the side; the 16-pixel image rounds a little
// more so its corner pixels come out almost empty rather than half full.
double cornerRadius(int size) { return size == 16 ? 3.0 : size * 24.0 / 256; }

QRgb iconPixel(int x, int y, int size) {
  const double scale = kIconEmblemWidth * size / kAboutWidth;
  const QPointF frame((x + 0.5 - size / 2.0) / scale + kAboutWidth / 2.0,
                      (y + 0.5 - size / 2.0) / scale + kAboutHeight / 2.0);
  const EmblemSample e = emblemAt(frame, kIconPalette, 1.0 / scale);
  const double t = (y + 0.5) / size;
  double rgb[3];
  for (int c = 0; c < 3; ++c) {
    const double fill = kIconTop[c] + t * (kIconBottom[c] - kIconTop[c]);
    rgb[c] = e.grey * e.alpha + fill * (1 - e.alpha);
  }
  double alpha = roundedSquareCoverage(x, y, size, cornerRadius(size));
  // The smallest image keeps a trace of every pixel (lowest alpha 8), so no
  // pixel of it is fully transparent.
  if (size == 16) alpha = std::max(alpha, 8 / 255.0);
  return qRgba(level(rgb[0]), level(rgb[1]), level(rgb[2]), level(255 * alpha));
}

}  // namespace

QImage makeAboutPicture() {
  QImage picture(kAboutWidth, kAboutHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kAboutHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kAboutWidth; ++x) {
      const EmblemSample e = emblemAt(QPointF(x + 0.5, y + 0.5), kAboutPalette, kAboutFeather);
      const int alpha = level(255 * e.alpha);
      line[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                           : qRgba(level(e.grey), level(e.grey), level(e.grey), alpha);
    }
  }
  return picture;
}

QImage makeIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
    for (int x = 0; x < size; ++x) line[x] = iconPixel(x, y, size);
  }
  return icon;
}

}  // namespace bake
