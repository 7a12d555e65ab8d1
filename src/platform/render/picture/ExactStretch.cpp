#include "render/picture/ExactStretch.h"

#include <cstdint>

namespace {

// The four bytes of p and q each averaged and rounded half up, in one word.
inline std::uint32_t MeanUp(std::uint32_t p, std::uint32_t q) {
  return (p | q) - (((p ^ q) & 0xFEFEFEFEu) >> 1);
}

// 0xAARRGGBB, which a little-endian machine keeps as the bytes B, G, R, A, turned into
// the word whose bytes lie R, G, B, A.
inline std::uint32_t AsRgbaBytes(std::uint32_t argb) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
#else
  return (argb << 8) | (argb >> 24);
#endif
}

}  // namespace

QImage ExactlyStretched(const QImage& picture, QSize size) {
  if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied) return {};
  const bool same = picture.size() == size;
  const bool half = picture.width() == 2 * size.width() && picture.height() == 2 * size.height();
  if (!same && !half) return {};
  QImage stretched(size, QImage::Format_RGBA8888_Premultiplied);
  if (stretched.isNull()) return {};
  const int width = size.width();
  for (int y = 0; y < size.height(); ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(stretched.scanLine(size.height() - 1 - y));
    if (same) {
      const auto* in = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
      for (int x = 0; x < width; ++x) out[x] = AsRgbaBytes(in[x]);
      continue;
    }
    const auto* upper = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(2 * y));
    const auto* lower = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(2 * y + 1));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t top = MeanUp(upper[2 * x], upper[2 * x + 1]);
      const std::uint32_t bottom = MeanUp(lower[2 * x], lower[2 * x + 1]);
      out[x] = AsRgbaBytes(MeanUp(top, bottom));
    }
  }
  return stretched;
}
