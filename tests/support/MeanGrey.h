#pragma once

#include <QImage>
#include <QRect>

// The mean grey level (0 to 255) of a picture's pixels inside an area, for checks that a
// view shows a background rather than a scene.
double MeanGrey(const QImage& picture, const QRect& area);
