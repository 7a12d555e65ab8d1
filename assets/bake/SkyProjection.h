#pragma once

namespace bake {

// Equatorial coordinates (J2000) of a point given in galactic coordinates;
// all angles in degrees, right ascension in 0..360.
struct Equatorial {
  double rightAscension, declination;
};
Equatorial galacticToEquatorial(double longitude, double latitude);

}  // namespace bake
