#include "BodyMap.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "MapDetail.h"
#include "MapGeometry.h"
#include "MapTints.h"
#include "MercuryColour.h"
#include "ProceduralMaps.h"
#include "Seams.h"

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

// How a body's source becomes its map. shift is the fraction of the source's
// width by which it is turned eastward so that the specified longitude (or
// landmark) reaches the centre column; tint adjusts the colours after;
// seam, where set, is the fraction of the colour source's width at which two
// pieces of its mosaic meet with a step of brightness; colour, where set,
// recolours the whole map with regard to its terrain.
struct Recipe {
  double shift = 0;
  std::function<QRgb(QRgb, const SpherePoint&)> tint = {};
  double seam = -1;
  std::function<void(QImage&)> colour = {};
};

// Body index -> recipe; shifts derived from where each source puts
// longitude 0 (sources centred on 0 or on 180) or, for the gas giants, where
// it puts the landmark the map is placed by.
Recipe recipe(int bodyIndex) {
  switch (bodyIndex) {
    case 1:
      return {0, {}};
    case 2:
      return {0.39, {}, 976.0 / 1024};  // the Great Red Spot from 0.75 to 0.36 of the width
    case 3:
      return {0.5, {}, -1, colourMercury};
    case 4:
      return {0.055, {}};  // the dark spot to the centre
    case 5:
      return {0, saturnTint};
    case 8:
      return {0.5, {}};
    case 11:
      return {0, enceladusTint};
    case 12:
      return {0, ioTint};
    case 13:
      return {0, europaTint};
    default:
      return {};
  }
}

QImage generated(int bodyIndex) {
  switch (bodyIndex) {
    case 6:
      return makeUranusMap();
    case 7:
      return makeVenusMap().mirrored(true, true);  // the half turn: south up, east left
    case 10:
      return makeSunMap();
    default:
      return {};
  }
}

// A source as 32-bit RGB, a flawed edge column mended.
QImage readSource(const QString& path) {
  QImage image(path);
  if (image.isNull()) {
    std::fprintf(stderr, "heliora_bake: cannot read %s\n", qPrintable(path));
    return {};
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  repairEdgeColumns(image);
  return image;
}

// The colour source resampled and tinted; a second source lends its fine
// relief (finer than the colour source's own pixels, about 4 map pixels).
QImage fromSources(int bodyIndex, const QStringList& sources) {
  const Recipe r = recipe(bodyIndex);
  QImage colour = readSource(sources[0]);
  if (colour.isNull()) return {};
  if (r.seam > 0) closeSeam(colour, int(std::lround(r.seam * colour.width())), 24);
  QImage map = resampleMap(colour, kWidth, kHeight, r.shift);
  if (sources.size() > 1) {
    const QImage relief = readSource(sources[1]);
    if (relief.isNull()) return {};
    addFineDetail(map, resampleMap(relief, kWidth, kHeight, r.shift), 3, 0.8);
  }
  if (r.colour) r.colour(map);
  if (r.tint) applyTint(map, r.tint);
  return map;
}

}  // namespace

QImage makeBodyMap(int bodyIndex, const QStringList& sources) {
  if (bodyIndex < 0 || bodyIndex > 13) return {};
  QImage map = sources.isEmpty() ? generated(bodyIndex) : fromSources(bodyIndex, sources);
  if (map.isNull()) return {};
  joinSides(map);
  evenPoles(map);
  return map;
}

}  // namespace bake
