#pragma once

#include <QPointF>

namespace bake {

// Colours of the emblem's parts, 0..255 grey levels.
struct EmblemPalette {
  double globeCentre, globeRim;  // the globe, highlight at its centre to its rim
  double band;                   // darkening factor of the band across the globe
  double ringFront, ringBack;    // the ring in front of and behind the globe
};

// A sample of the emblem: straight grey level and coverage 0..1.
struct EmblemSample {
  double grey = 0, alpha = 0;
};

// The emblem in its own 435 x 280 frame: a globe with a darker band and a
// broad ring tilted to rise from the lower left to the upper right, in front
// of the globe's lower half and behind its upper half. `feather` is the width,
// in frame units, over which each edge fades out (about one output pixel for
// crisp edges, more for soft ones).
EmblemSample emblemAt(QPointF frame, const EmblemPalette& palette, double feather);

}  // namespace bake
