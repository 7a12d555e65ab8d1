#include "MapTints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Shaping.h"

namespace bake {
namespace {

QRgb blend(QRgb pixel, double r, double g, double b, double amount) {
  return qRgb(channel(qRed(pixel) + amount * (r - qRed(pixel))),
              channel(qGreen(pixel) + amount * (g - qGreen(pixel))),
              channel(qBlue(pixel) + amount * (b - qBlue(pixel))));
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Pushes each channel away from the pixel's grey by `amount` (1 keeps it).
QRgb saturate(double r, double g, double b, double amount) {
  const double grey = (r + g + b) / 3;
  return qRgb(channel(grey + amount * (r - grey)), channel(grey + amount * (g - grey)),
              channel(grey + amount * (b - grey)));
}

}  // namespace

void applyTint(QImage& map, const std::function<QRgb(QRgb, const SpherePoint&)>& tint) {
  forRowsInParallel(map.height(), [&](int y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int x = 0; x < map.width(); ++x)
      line[x] = tint(line[x], spherePoint(x, y, map.width(), map.height()));
  });
}

QRgb saturnTint(QRgb pixel, const SpherePoint& p) {
  const double latitude = degrees(p.latitude);
  const QRgb north = blend(pixel, 150, 162, 138, 0.75 * smoothstep(62, 86, latitude));
  return blend(north, 168, 148, 160, 0.55 * smoothstep(-45, -85, latitude));
}

QRgb enceladusTint(QRgb pixel, const SpherePoint& p) {
  const double south = smoothstep(-25, -80, degrees(p.latitude));
  return qRgb(channel(qRed(pixel) * (1 - 0.12 * south)),
              channel(qGreen(pixel) * (1 - 0.04 * south)),
              channel(qBlue(pixel) * (1 + 0.06 * south)));
}

QRgb ioTint(QRgb pixel, const SpherePoint& p) {
  // A brightening curve per channel, steeper for red than for green, turns
  // olive (about 127, 104, 55) into ochre and yellow; highlights go to white.
  auto lift = [](int v, double power) { return 255 * std::pow(v / 255.0, power); };
  const double r = lift(qRed(pixel), 0.55), g = lift(qGreen(pixel), 0.62),
               b = lift(qBlue(pixel), 0.8);
  const QRgb lifted = saturate(r, g, b, 1.15);
  // The ring of red sulphur around Pele (18.5 S, 103.5 E here, about 14
  // degrees across its crest), faint pink in the source, shown in its own red.
  const double lat = -18.5 * std::numbers::pi / 180, lon = 103.5 * std::numbers::pi / 180;
  const double cosAngle = p.x * std::cos(lat) * std::cos(lon) +
                          p.y * std::cos(lat) * std::sin(lon) + p.z * std::sin(lat);
  const double fromCrest = (degrees(std::acos(std::clamp(cosAngle, -1.0, 1.0))) - 14) / 4;
  return blend(lifted, 196, 78, 38, 0.55 * std::exp(-0.5 * fromCrest * fromCrest));
}

QRgb europaTint(QRgb pixel, const SpherePoint&) {
  // Brightness decides between ice and the brown of lines and mottling; the
  // source's tan (grey about 155) falls on the ice side.
  const double ice = smoothstep(95, 185, qGray(pixel));
  const double level = 0.75 + 0.25 * qGray(pixel) / 170.0;
  return qRgb(channel(level * (150 + ice * (236 - 150))), channel(level * (88 + ice * (228 - 88))),
              channel(level * (62 + ice * (212 - 62))));
}

}  // namespace bake
