#include "WindowsIcon.h"

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>
#include <cstdio>

#include "Emblem.h"

namespace bake {
namespace {

constexpr int kSizes[] = {256, 48, 32, 16};
constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;

void put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

// A device-independent bitmap as icons store it: header with doubled height,
// BGRA rows bottom-up, then the AND mask (1 = transparent), rows padded to 32 bits.
QByteArray iconBitmap(const QImage& icon) {
  const int size = icon.width();
  const int maskStride = (size + 31) / 32 * 4;
  QByteArray out;
  for (const quint32 v : {quint32(kBitmapHeaderBytes), quint32(size), quint32(2 * size)})
    put32(out, v);
  put16(out, 1);
  put16(out, 32);
  for (int i = 0; i < 6; ++i) put32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) put32(out, icon.pixel(x, y));
  for (int y = size - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < size; ++x)
      if (qAlpha(icon.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out += row;
  }
  return out;
}

bool save(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  std::fprintf(stderr, "heliora_bake: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

bool writeIco(const QString& path) {
  QByteArray directory, images;
  put16(directory, 0);
  put16(directory, 1);
  put16(directory, quint16(std::size(kSizes)));
  quint32 offset = kDirectoryBytes + kEntryBytes * std::size(kSizes);
  for (const int size : kSizes) {
    const QByteArray bitmap = iconBitmap(makeIcon(size).convertToFormat(QImage::Format_ARGB32));
    directory.append(char(size % 256)).append(char(size % 256)).append(2, '\0');
    put16(directory, 1);
    put16(directory, 32);
    put32(directory, quint32(bitmap.size()));
    put32(directory, offset);
    offset += quint32(bitmap.size());
    images += bitmap;
  }
  return save(path, directory + images);
}

bool writeRc(const QString& path, const QString& iconPath, const QString& manifestPath,
             const QString& version) {
  const QString commas = QString(version).replace('.', ',');
  const QStringList lines = {
      QStringLiteral("MAINICON ICON \"%1\"").arg(iconPath),
      // The manifest the system reads as it starts the process (RT_MANIFEST, id 1).
      QStringLiteral("1 24 \"%1\"").arg(manifestPath),
      "1 VERSIONINFO",
      "FILEVERSION " + commas,
      "PRODUCTVERSION " + commas,
      "FILEFLAGSMASK 0x3fL",
      "FILEFLAGS 0x0L",
      "FILEOS 0x40004L",  // VOS_NT_WINDOWS32
      "FILETYPE 0x1L",    // VFT_APP
      "FILESUBTYPE 0x0L",
      "BEGIN",
      "  BLOCK \"StringFileInfo\"",
      "  BEGIN",
      "    BLOCK \"040904B0\"",
      "    BEGIN",
      "      VALUE \"CompanyName\", \"Corvindo Com Ltd.\"",
      "      VALUE \"FileDescription\", \"Heliora\"",
      "      VALUE \"FileVersion\", \"" + version + "\"",
      "      VALUE \"ProductName\", \"Heliora\"",
      "      VALUE \"ProductVersion\", \"" + version + "\"",
      "    END",
      "  END",
      "  BLOCK \"VarFileInfo\"",
      "  BEGIN",
      "    VALUE \"Translation\", 0x409, 1200",
      "  END",
      "END",
  };
  return save(path, (lines.join('\n') + '\n').toUtf8());
}

}  // namespace bake
