#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace bake {

// Encodes an image as the program's picture form: PNG colour type 6 (RGBA,
// 8 bits per channel, straight alpha), not interlaced, with an sRGB chunk of
// rendering intent 0 and a gAMA chunk of 45455 right after IHDR. Every other
// ancillary chunk of the encoder is dropped. Returns an empty array on failure.
QByteArray encodePng(const QImage& image);

// Writes encodePng(image) to path; false (with a message on stderr) on failure.
bool writePng(const QImage& image, const QString& path);

// CRC-32 of PNG chunks (ISO 3309, as zlib computes it) over type and data.
quint32 pngCrc(const QByteArray& typeAndData);

}  // namespace bake
