#include "PngFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <cstdio>

namespace bake {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;

std::array<quint32, 256> makeCrcTable() {
  std::array<quint32, 256> table{};
  for (quint32 n = 0; n < 256; ++n) {
    quint32 c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

QByteArray bigEndian32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToBigEndian(value, bytes.data());
  return bytes;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
  const QByteArray typeAndData = type + data;
  return bigEndian32(quint32(data.size())) + typeAndData + bigEndian32(pngCrc(typeAndData));
}

// The colour-space chunks: sRGB with intent 0 (perceptual) and gAMA 1/2.2.
QByteArray colourSpaceChunks() {
  return chunk("sRGB", QByteArray(1, '\0')) + chunk("gAMA", bigEndian32(45455));
}

bool isRequiredForm(const QByteArray& ihdrData) {
  // IHDR: width, height, bit depth, colour type, compression, filter, interlace.
  return ihdrData.size() == 13 && ihdrData[8] == 8 && ihdrData[9] == 6 && ihdrData[12] == 0;
}

// Keeps the critical chunks of Qt's output and puts the colour-space chunks
// after IHDR; empty if the encoder did not write RGBA 8-bit non-interlaced.
QByteArray rechunk(const QByteArray& png) {
  if (!png.startsWith(QByteArray(kSignature, kSignatureSize))) return {};
  QByteArray out(kSignature, kSignatureSize);
  qsizetype pos = kSignatureSize;
  while (pos + 12 <= png.size()) {
    const auto length = qFromBigEndian<quint32>(png.constData() + pos);
    const QByteArray type = png.mid(pos + 4, 4);
    const QByteArray whole = png.mid(pos, 12 + qsizetype(length));
    pos += 12 + qsizetype(length);
    if (type == "IHDR") {
      if (!isRequiredForm(whole.mid(8, 13))) return {};
      out += whole + colourSpaceChunks();
    } else if (type == "IDAT" || type == "IEND") {
      out += whole;
    }
  }
  return out.endsWith(chunk("IEND", {})) ? out : QByteArray();
}

}  // namespace

quint32 pngCrc(const QByteArray& typeAndData) {
  static const std::array<quint32, 256> table = makeCrcTable();
  quint32 c = 0xFFFFFFFFu;
  for (const char byte : typeAndData) c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

QByteArray encodePng(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // A middle zlib level: the default (6) takes up to twice as long on these
  // large pictures for files only 5..15 % smaller.
  writer.setQuality(50);
  // ARGB32 is straight alpha; Qt writes it as colour type 6 whatever the pixels.
  if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) return {};
  return rechunk(png);
}

bool writePng(const QImage& image, const QString& path) {
  const QByteArray png = encodePng(image);
  QSaveFile file(path);
  if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() ||
      !file.commit()) {
    std::fprintf(stderr, "heliora_bake: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace bake
