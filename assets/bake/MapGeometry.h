#pragma once

#include <QImage>
#include <functional>

namespace bake {

// Equirectangular maps: column x spans longitudes [x, x+1) * 360 / width
// from the left edge, row y latitudes from +90 (top) down to -90 (bottom).

struct SpherePoint {
  int column, row;           // the pixel
  double x, y, z;            // unit vector: z to the north pole
  double latitude;           // radians, north positive
  double longitudeFraction;  // 0..1 across the map from its left edge
};

// The point at the centre of pixel (column, row) of a width x height map.
SpherePoint spherePoint(int column, int row, int width, int height);

// Resamples an equirectangular source to width x height with a bicubic
// (Catmull-Rom) filter, wrapping across the side edges. Output column x shows
// the source at fraction (x + 0.5) / width + shift of its width. Sources wider
// than the target are first reduced with Qt's area-averaging filter.
QImage resampleMap(const QImage& source, int width, int height, double shift);

// Removes any seam between the last and the first column, spreading the
// correction over `span` columns on either side.
void joinSides(QImage& map, int span = 32);

// Makes the top and bottom rows uniform (each shows a single point, a pole),
// easing each of the `span` rows nearest a pole toward its own mean.
void evenPoles(QImage& map, int span = 16);

// Runs row(y) for every y in 0..rows-1, shared out over the machine's cores.
void forRowsInParallel(int rows, const std::function<void(int)>& row);

// Calls shade for every pixel with its point on the sphere; returns an opaque
// ARGB32 map.
QImage paintMap(int width, int height, const std::function<QRgb(const SpherePoint&)>& shade);

}  // namespace bake
