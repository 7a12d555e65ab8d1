#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the PNG form the built-in pictures have, 8 bits a channel, RGBA or RGB, not
// interlaced, with no ancillary chunk but sRGB and gAMA, into premultiplied ARGB: the
// compressed data inflated at once by libdeflate (several times zlib's speed), the rows
// unfiltered in place. A null picture for any other form or for damaged data, which the
// caller leaves to Qt's reader. Pixels and colour space are those Qt's reader gives.
QImage DecodePlainPng(const QByteArray& bytes);
