/*
 * Splits a PNG into its chunks and compares each stored CRC with one computed by zlib, keeping
 * mismatched chunks for the caller to judge.
 */
#include "PngChunks.h"

#include <zlib.h>
#include <QtEndian>

QList<PngChunk> readPngChunks(const QByteArray& png) {
  static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
  if (!png.startsWith(signature)) return {};
  QList<PngChunk> chunks;
  qsizetype pos = signature.size();
  // The 12 bytes are length, type and CRC, 4 each; a chunk without data takes exactly that.
  while (pos + 12 <= png.size()) {
    const auto length = qsizetype(qFromBigEndian<quint32>(png.constData() + pos));
    if (pos + 12 + length > png.size()) break;
    const QByteArray typeAndData = png.mid(pos + 4, 4 + length);
    const quint32 crc = qFromBigEndian<quint32>(png.constData() + pos + 8 + length);
    const auto computed = quint32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                        uInt(typeAndData.size())));
    chunks.append({typeAndData.left(4), typeAndData.mid(4), crc == computed});
    pos += 12 + length;
  }
  return chunks;
}
