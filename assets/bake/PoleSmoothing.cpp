#include "PoleSmoothing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "MapGeometry.h"

namespace bake {
namespace {

// One pass of a wrapping box filter of radius r over a row of RGB pixels.
void boxRow(QRgb* line, int w, int r) {
  const std::vector<QRgb> in(line, line + w);
  auto at = [&](int i) { return in[size_t((i % w + w) % w)]; };
  long sum[3] = {0, 0, 0};
  for (int i = -r; i <= r; ++i) {
    sum[0] += qRed(at(i));
    sum[1] += qGreen(at(i));
    sum[2] += qBlue(at(i));
  }
  const long n = 2 * r + 1;
  for (int x = 0; x < w; ++x) {
    line[x] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
    const QRgb enter = at(x + r + 1), leave = at(x - r);
    sum[0] += qRed(enter) - qRed(leave);
    sum[1] += qGreen(enter) - qGreen(leave);
    sum[2] += qBlue(enter) - qBlue(leave);
  }
}

}  // namespace

void smoothTowardPoles(QImage& map) {
  const int w = map.width(), h = map.height();
  forRowsInParallel(h, [&](int y) {
    const double latitude = std::numbers::pi * (0.5 - (y + 0.5) / h);
    // A pixel spans cos(latitude) as much across as down: average over the
    // pixels that make up one pixel's height, by two box passes.
    const double across = 1 / std::max(std::cos(latitude), 1e-3);
    const int radius = std::min(w / 4, int(std::lround(1.2 * (across - 1))));
    if (radius < 1) return;
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    boxRow(line, w, radius);
    boxRow(line, w, radius);
  });
}

}  // namespace bake
