#pragma once

#include <QImage>
#include <QString>

// Decodes a built-in picture (a resource path such as ":/heliora/about.png") into
// premultiplied ARGB, the form in which pictures are drawn and uploaded. A null picture
// when the path cannot be read. With more than one thread, a picture is decoded on that
// many at once where it can be (see DecodePlainPng).
QImage DecodePicture(const QString& path, int threads = 1);
