/*
 * Rotates a sky direction from galactic to equatorial coordinates by spherical trigonometry,
 * working in radians inside and degrees outside. Latitude 90 gives back the pole constants
 * themselves.
 */
#include "SkyProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// The galactic north pole in J2000 and the galactic longitude of the
// celestial north pole.
constexpr double kPoleRightAscension = 192.85948;
constexpr double kPoleDeclination = 27.12825;
constexpr double kCelestialPoleLongitude = 122.93192;
constexpr double kRadians = std::numbers::pi / 180;

}  // namespace

Equatorial galacticToEquatorial(double longitude, double latitude) {
  const double b = latitude * kRadians;
  const double dl = (kCelestialPoleLongitude - longitude) * kRadians;
  const double poleDec = kPoleDeclination * kRadians;
  const double sinDec =
      std::sin(b) * std::sin(poleDec) + std::cos(b) * std::cos(poleDec) * std::cos(dl);
  const double y = std::cos(b) * std::sin(dl);
  const double x = std::sin(b) * std::cos(poleDec) - std::cos(b) * std::sin(poleDec) * std::cos(dl);
  // atan2 keeps the quadrant. The sum can pass 360, so it is wrapped: 370 becomes 10.
  double ra = kPoleRightAscension + std::atan2(y, x) / kRadians;
  ra = std::fmod(ra + 720.0, 360.0);
  // Rounding may push the sine just past 1, where asin would give NaN.
  return {ra, std::asin(std::clamp(sinDec, -1.0, 1.0)) / kRadians};
}

}  // namespace bake
