#pragma once

#include <QtGlobal>
#include <cstddef>

// Undoes one PNG row's filter (ISO/IEC 15948, 9.2: 0 none, 1 sub, 2 up, 3 average, 4
// Paeth): out gets the row's bytes from its filtered bytes in and the row above (null for
// the first row, which counts as zeros). Pixels of bpp bytes; false for an unknown filter.
// out may lie at or before in, over it: each byte is read before any byte after it is
// written.
bool Unfilter(quint8 filter, const quint8* in, const quint8* above, quint8* out, std::size_t bytes,
              int bpp);
