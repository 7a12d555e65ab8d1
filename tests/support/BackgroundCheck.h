#pragma once

#include <QImage>
#include <QString>

// Whether a grab of the main window shows the star field alone in its middle, where no
// overlay lies: its mean grey against the background picture stretched over the window,
// within what the two smoothing scalers differ by. Empty when it does, else what differs.
QString BackgroundDifference(const QImage& windowGrab);
