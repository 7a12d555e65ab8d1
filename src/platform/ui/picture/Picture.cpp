#include "ui/picture/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

#ifdef HELIORA_LIBDEFLATE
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
#endif

QImage DecodePicture(const QString& path, int threads) {
#ifdef HELIORA_LIBDEFLATE
  if (QImage picture = DecodePlainPng(BytesAt(path), threads); !picture.isNull()) return picture;
#else
  Q_UNUSED(threads);
#endif
  QImageReader reader(path);
  QImage picture = reader.read();
  // In place where Qt can, so a large picture is not held twice.
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}
