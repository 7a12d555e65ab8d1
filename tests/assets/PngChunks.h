#pragma once

#include <QByteArray>
#include <QList>

// The chunks of a PNG file in file order, as the tests inspect them.
struct PngChunk {
  QByteArray type;
  QByteArray data;
  bool crcMatches = false;
};

// Empty if the bytes do not start with the PNG signature.
QList<PngChunk> readPngChunks(const QByteArray& png);
