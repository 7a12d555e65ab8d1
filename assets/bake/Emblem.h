#pragma once

#include <QImage>

namespace bake {

// The emblem on a transparent 435 x 280 picture for the About window.
QImage makeAboutPicture();

// The program icon of side size (256, 48, 32 or 16): the emblem on a rounded
// indigo-to-navy square.
QImage makeIcon(int size);

}  // namespace bake
