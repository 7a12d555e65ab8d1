#pragma once

#include <QtGlobal>
#include <cstddef>
#include <vector>

// Undoes one PNG row's filter (ISO/IEC 15948, 9.2: 0 none, 1 sub, 2 up, 3 average, 4
// Paeth): out gets the row's bytes from its filtered bytes in and the row above (null for
// the first row, which counts as zeros). Pixels of bpp bytes; false for an unknown filter.
// out may lie at or before in, over it: each byte is read before any byte after it is
// written.
bool Unfilter(quint8 filter, const quint8* in, const quint8* above, quint8* out, std::size_t bytes,
              int bpp);

// Where a picture's height rows of rowBytes bytes, filtered (each line a filter byte, then
// the row's bytes, from data on), are cut into as many stretches as threads, to be
// unfiltered side by side: rows filtered with none or sub need no row above, so a stretch
// can begin at one. Only for pictures no taller than their rows' bytes, where a stretch's
// first row lies over the filtered bytes of just one row of the stretch before (the rows
// are unfiltered in place); one stretch otherwise. The stretches' first rows, then height.
std::vector<int> StretchStarts(const quint8* data, int height, std::size_t rowBytes, int threads);
