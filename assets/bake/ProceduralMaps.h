#pragma once

#include <QImage>

namespace bake {

// Maps generated where no freely licensed source shows what the body should:
// all 2048 x 1024 equirectangular, north up, longitude 0 at the centre column.

// Orange-yellow granular mottling with brighter yellow-white patches.
QImage makeSunMap();

// Radar relief of the bare surface in orange, brown and yellow, brightest on
// the northern highland; north up here (the caller turns it).
QImage makeVenusMap();

// Featureless: each row one colour, pale cyan at the top (brightest a quarter
// down) to darker grey-teal at the bottom.
QImage makeUranusMap();

}  // namespace bake
