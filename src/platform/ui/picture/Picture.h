#pragma once

#include <QImage>
#include <QString>

// Decodes a built-in picture (a resource path such as ":/heliora/about.png") into
// premultiplied ARGB, the form in which pictures are drawn and uploaded. A null picture
// when the path cannot be read.
QImage DecodePicture(const QString& path);
