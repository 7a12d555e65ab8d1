// Saving a bitmap to a file chosen by the user.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "ui/kernel/ErrorReport.h"
#include "ui/picture/Bitmap.h"

namespace {

// The writer's format for a file name, from its extension in lower case; empty when no
// writer matches or the name has none.
QByteArray FormatFor(const QString& fileName) {
  const QByteArray extension = QFileInfo(fileName).suffix().toLower().toLatin1();
  if (extension == "jpg" || extension == "jpeg") return "jpeg";
  if (extension.isEmpty()) return {};
  return QImageWriter::supportedImageFormats().contains(extension) ? extension : QByteArray();
}

// JPEG and BMP keep no transparency: the picture is laid over black.
QImage Flattened(const QImage& picture, const QByteArray& format) {
  if (!picture.hasAlphaChannel() || (format != "jpeg" && format != "bmp")) return picture;
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.setDevicePixelRatio(picture.devicePixelRatio());
  flat.fill(Qt::black);
  QPainter painter(&flat);
  painter.drawImage(QPoint(0, 0), picture);
  return flat;
}

QString FileError(const char* action, const QString& fileName, const QString& reason) {
  return QStringLiteral("Cannot %1 file %2: %3")
      .arg(QLatin1String(action), QDir::toNativeSeparators(fileName), reason);
}

// A write that stops short (disk full, size limit) gives no reason; writing the rest
// again fails at once with the system's reason, which the file then holds.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return false;
    written += count;
  }
  return true;
}

}  // namespace

bool TBitmap::SaveToFile(const QString& fileName, const TBitmapCodecSaveParams& params) const {
  const QByteArray format = FormatFor(fileName);
  const QImage picture = Image();
  if (format.isEmpty() || picture.isNull()) {
    ReportError(QStringLiteral("Saving bitmap failed."));
    return false;
  }
  // Encoded first, so that a short write of the file is seen: encoders ignore it.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  QImageWriter writer(&encoded, format);
  if (format == "jpeg") writer.setQuality(params.Quality);
  if (!writer.write(Flattened(picture, format))) {
    ReportError(QStringLiteral("Saving bitmap failed."));
    return false;
  }
  QSaveFile file(fileName);
  // Unbuffered, so that a short write (disk full, size limit) shows in write's count.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    ReportError(FileError("create", fileName, file.errorString()));
    return false;
  }
  if (!WriteAll(file, encoded.data()) || !file.commit()) {
    ReportError(FileError("write", fileName, file.errorString()));
    return false;
  }
  return true;
}
