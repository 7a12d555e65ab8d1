#include "ui/picture/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

#include "ui/picture/PlainPng.h"

namespace {

// A built-in picture's bytes where they lie, uncopied; any other file's bytes read.
QByteArray BytesAt(const QString& path) {
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
  }
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QImage DecodePicture(const QString& path, int threads) {
  QImage picture = DecodePlainPng(BytesAt(path), threads);
  if (!picture.isNull()) return picture;
  QImageReader reader(path);
  picture = reader.read();
  // In place where Qt can, so a large picture is not held twice.
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}
