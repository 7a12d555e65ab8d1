#include "ui/picture/Picture.h"

#include <QImageReader>

QImage DecodePicture(const QString& path) {
  QImageReader reader(path);
  QImage picture = reader.read();
  // In place where Qt can, so a large picture is not held twice.
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}
