#include "MercuryColour.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "MapDetail.h"
#include "MapGeometry.h"
#include "Shaping.h"

namespace bake {
namespace {

// The colour of a pixel of grey level `grey` on terrain whose brightness over
// some 40 km around is `plains` (0 dark terrain .. 1 bright plains).
QRgb terrainColour(int grey, double plains) {
  const double level = grey / 128.0;
  const double r = level * (102 + plains * (176 - 102)), g = level * (114 + plains * (140 - 114)),
               b = level * (140 + plains * (104 - 140));
  const double rays = smoothstep(150, 215, grey);
  return qRgb(channel(r + rays * (235 - r)), channel(g + rays * (235 - g)),
              channel(b + rays * (232 - b)));
}

}  // namespace

void colourMercury(QImage& map) {
  const int w = map.width();
  // Brightness over about 12 px (some 40 km at the equator) tells plains
  // from darker terrain, not single craters.
  const std::vector<float> surface = blurredGrey(map, 12);
  const double mean = std::accumulate(surface.begin(), surface.end(), 0.0) / double(surface.size());
  forRowsInParallel(map.height(), [&](int y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double relative = (surface[size_t(y) * size_t(w) + size_t(x)] - mean) / mean;
      line[x] = terrainColour(qGray(line[x]), smoothstep(-0.16, 0.16, relative));
    }
  });
}

}  // namespace bake
