#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the PNG form the built-in pictures have, 8 bits a channel, RGBA or RGB, not
// interlaced, with no ancillary chunk but sRGB and gAMA, into premultiplied ARGB: the
// compressed data inflated at once by libdeflate (several times zlib's speed), the rows
// unfiltered in place. A null picture for any other form or for damaged data, which the
// caller leaves to Qt's reader. Pixels and colour space are those Qt's reader gives. With
// more than one thread, a large picture's rows are unfiltered in that many stretches side
// by side.
QImage DecodePlainPng(const QByteArray& bytes, int threads = 1);
