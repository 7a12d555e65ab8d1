#pragma once

#include <QMargins>
#include <QRect>

// Where a window's client area goes so that its frame, frame wide on each side of it, lies
// wholly on area (a screen's available area): its size, or the largest size of its shape
// that fits where that is too large, with the frame centred on area; but where it is when
// the frame lies there already, unless centre. Logical pixels.
QRect FitOnArea(const QRect& client, const QMargins& frame, const QRect& area, bool centre);
