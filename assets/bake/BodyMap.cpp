#include "BodyMap.h"

#include <QColor>

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

// Base colour of each body index, for the generated stand-in surface.
QColor baseColour(int bodyIndex) {
  static const QColor colours[] = {
      {40, 80, 150},   {190, 90, 50},   {200, 170, 130}, {150, 140, 130}, {50, 80, 200},
      {220, 200, 150}, {170, 220, 225}, {200, 130, 60},  {200, 170, 140}, {140, 140, 140},
      {250, 170, 50},  {230, 230, 235}, {220, 200, 90},  {220, 210, 190}};
  return colours[bodyIndex];
}

}  // namespace

QImage makeBodyMap(int bodyIndex, const QString& source) {
  Q_UNUSED(source);
  if (bodyIndex < 0 || bodyIndex > 13) return {};
  QImage map(kWidth, kHeight, QImage::Format_ARGB32);
  const QColor base = baseColour(bodyIndex);
  for (int y = 0; y < kHeight; ++y) {
    const QColor row = base.lighter(80 + 40 * y / kHeight);
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    std::fill(line, line + kWidth, row.rgba());
  }
  return map;
}

}  // namespace bake
