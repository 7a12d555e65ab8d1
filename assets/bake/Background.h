#pragma once

#include <QImage>
#include <QString>

namespace bake {

// The star-field backdrop, 3840 x 2160, opaque: the sky in galactic
// coordinates (galactic plane horizontal through the middle), stars over it.
// milkyWaySource is an equirectangular Milky Way map in equatorial coordinates.
QImage makeBackground(const QString& milkyWaySource);

}  // namespace bake
