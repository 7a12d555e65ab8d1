#include "Background.h"

#include <random>

namespace bake {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

}  // namespace

QImage makeBackground(const QString& milkyWaySource) {
  Q_UNUSED(milkyWaySource);
  QImage sky(kWidth, kHeight, QImage::Format_ARGB32);
  sky.fill(qRgb(12, 11, 12));
  for (int y = kHeight * 3 / 8; y < kHeight * 5 / 8; ++y) {
    auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
    std::fill(line, line + kWidth, qRgb(36, 35, 37));
  }
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const int level = 90 + int(random() % 166);
    sky.setPixel(int(random() % kWidth), int(random() % kHeight), qRgb(level, level, level));
  }
  return sky;
}

}  // namespace bake
