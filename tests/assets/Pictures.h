#pragma once

#include <QImage>
#include <QString>

// A built-in picture decoded from its resource as ARGB32 (straight alpha),
// decoded once per test run.
const QImage& picture(const QString& resourcePath);

// The alpha of the picture at pixel (x, y).
inline int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }
