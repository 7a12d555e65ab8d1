#include "ui/picture/PlainPng.h"

#include <libdeflate.h>
#include <QColorSpace>
#include <QRgb>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "ui/picture/PngFilters.h"

namespace {

// Larger pictures are left to Qt's reader, which has its own limits.
constexpr quint32 kMaxSide = 16384;

struct THeader {
  int Width = 0;
  int Height = 0;
  int Channels = 0;
};

// Width, height and channels from IHDR's 13 bytes; none for a form read elsewhere.
THeader ReadHeader(const char* data) {
  const auto width = qFromBigEndian<quint32>(data);
  const auto height = qFromBigEndian<quint32>(data + 4);
  const auto depth = quint8(data[8]), colourType = quint8(data[9]);
  const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || depth != 8 || !plain) {
    return {};
  }
  if (colourType != 2 && colourType != 6) return {};
  return {int(width), int(height), colourType == 6 ? 4 : 3};
}

// The picture's header, whether it is marked sRGB, and its compressed data, the IDAT
// chunks joined; false for another form or a chunk that runs past the end. A gAMA chunk
// without sRGB gives Qt's reader a colour space of its own: such a picture is left to it.
bool ReadChunks(const QByteArray& bytes, THeader& header, bool& srgb, QByteArray& data) {
  bool gamma = false;
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 8 || std::memcmp(bytes.constData(), kSignature, 8) != 0) return false;
  for (qsizetype at = 8; at + 12 <= bytes.size();) {
    const auto length = qsizetype(qFromBigEndian<quint32>(bytes.constData() + at));
    const QByteArrayView type(bytes.constData() + at + 4, 4);
    const char* body = bytes.constData() + at + 8;
    if (length > bytes.size() - at - 12) return false;
    if (type == "IHDR" && length == 13) {
      header = ReadHeader(body);
    } else if (type == "IDAT") {
      data.append(body, length);
    } else if (type == "IEND") {
      return header.Width > 0 && !data.isEmpty() && (srgb || !gamma);
    } else if (type == "sRGB") {
      srgb = true;
    } else if (type == "gAMA") {
      gamma = true;
    } else {
      return false;
    }
    at += 12 + length;
  }
  return false;
}

// RGBA bytes made premultiplied ARGB32 in place, as Qt converts them (qPremultiply).
void ToPremultipliedArgb(quint8* row, int width) {
  for (int x = 0; x < width; ++x) {
    quint8* bytes = row + 4 * x;
    const QRgb argb = qRgba(bytes[0], bytes[1], bytes[2], bytes[3]);
    const QRgb premultiplied = qAlpha(argb) == 255 ? argb : qPremultiply(argb);
    std::memcpy(bytes, &premultiplied, 4);
  }
}

// Rows [first, end) unfiltered into the picture's rows, which lie before their filtered
// bytes (a filter byte, then the row's bytes): each row is read ahead of where it is
// written, and the row above is already in place. The first row is read as having none
// above (its filter needs none, or it is the picture's first); the last row's filtered
// bytes are read from last, when given. Four-channel rows become premultiplied ARGB32 once
// the row below no longer needs them.
bool UnfilterRows(quint8* data, const THeader& header, int first, int end, const quint8* last) {
  const std::size_t rowBytes = std::size_t(header.Width) * std::size_t(header.Channels);
  for (int y = first; y < end; ++y) {
    const quint8* line = last && y == end - 1 ? last : data + std::size_t(y) * (rowBytes + 1);
    quint8* row = data + std::size_t(y) * rowBytes;
    const quint8* above = y > first ? row - rowBytes : nullptr;
    if (!Unfilter(line[0], line + 1, above, row, rowBytes, header.Channels)) return false;
    if (header.Channels == 4 && above) ToPremultipliedArgb(row - rowBytes, header.Width);
  }
  if (header.Channels == 4) {
    ToPremultipliedArgb(data + std::size_t(end - 1) * rowBytes, header.Width);
  }
  return true;
}

// The rows unfiltered in place, in stretches side by side on as many threads. A stretch's
// first row is written over the last filtered row of the stretch before, which is kept
// aside first.
bool UnfilterInPlace(quint8* data, const THeader& header, int threads) {
  const std::size_t lineBytes = std::size_t(header.Width) * std::size_t(header.Channels) + 1;
  const std::vector<int> starts = StretchStarts(
      data, header.Height, std::size_t(header.Width) * std::size_t(header.Channels), threads);
  const std::size_t stretches = starts.size() - 1;
  std::vector<std::vector<quint8>> kept(stretches);
  for (std::size_t s = 0; s + 1 < stretches; ++s) {
    const quint8* line = data + std::size_t(starts[s + 1] - 1) * lineBytes;
    kept[s].assign(line, line + lineBytes);
  }
  std::vector<char> done(stretches, 0);
  const auto unfilter = [&](std::size_t s) {
    done[s] = UnfilterRows(data, header, starts[s], starts[s + 1],
                           kept[s].empty() ? nullptr : kept[s].data());
  };
  std::vector<std::thread> workers;
  for (std::size_t s = 1; s < stretches; ++s) workers.emplace_back(unfilter, s);
  unfilter(0);
  for (std::thread& worker : workers) worker.join();
  return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; });
}

}  // namespace

QImage DecodePlainPng(const QByteArray& bytes, int threads) {
  THeader header;
  bool srgb = false;
  QByteArray compressed;
  compressed.reserve(bytes.size());
  if (!ReadChunks(bytes, header, srgb, compressed)) return {};
  const std::size_t rowBytes = std::size_t(header.Width) * std::size_t(header.Channels);
  const std::size_t size = (rowBytes + 1) * std::size_t(header.Height);
  // The picture is made where its data is inflated: no second large block of fresh memory.
  std::unique_ptr<quint8, void (*)(void*)> pixels(static_cast<quint8*>(std::malloc(size)),
                                                  std::free);
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  std::size_t inflated = 0;
  if (!pixels || !inflater ||
      libdeflate_zlib_decompress(inflater.get(), compressed.constData(),
                                 std::size_t(compressed.size()), pixels.get(), size,
                                 &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != size) {
    return {};
  }
  compressed = {};
  if (!UnfilterInPlace(pixels.get(), header, threads)) return {};
  QImage picture;
  if (header.Channels == 4) {
    // Owned by the picture from here on.
    picture = QImage(pixels.get(), header.Width, header.Height, qsizetype(rowBytes),
                     QImage::Format_ARGB32_Premultiplied, std::free, pixels.get());
    pixels.release();
  } else {
    picture = QImage(pixels.get(), header.Width, header.Height, qsizetype(rowBytes),
                     QImage::Format_RGB888)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (srgb) picture.setColorSpace(QColorSpace::SRgb);
  return picture;
}
