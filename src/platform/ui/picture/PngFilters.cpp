/*
 * Undoes PNG's row filters and finds the rows at which a picture can be cut for several threads.
 * Unfilter settles the plain cases and the rows without one above itself, then hands the rest to
 * the four-byte SSE2 loop or the bytewise one. Input and output may overlap as long as the input
 * lies ahead, because the loops run forwards and read each input byte before writing over it.
 */
#include "ui/picture/PngFilters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The neighbour Paeth predicts from: left a, above b, above-left c; ties favour a, then b.
inline int Paeth(int a, int b, int c) {
  // These are the distances of a + b - c from a, b and c: for 10, 20 and 12 they are 8, 2 and 6,
  // so b is predicted.
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Sub, average and Paeth a byte at a time, for any pixel size; above is never null here.
void UnfilterBytes(quint8 filter, const quint8* in, const quint8* above, quint8* out,
                   std::size_t bytes, std::size_t bpp) {
  for (std::size_t i = 0; i < bytes; ++i) {
    const int a = i >= bpp ? out[i - bpp] : 0;
    const int c = i >= bpp ? above[i - bpp] : 0;
    int predicted = a;
    if (filter == 3) predicted = (a + above[i]) >> 1;
    if (filter == 4) predicted = Paeth(a, above[i], c);
    // The sum wraps modulo 256, so 250 plus a prediction of 10 gives 4.
    out[i] = quint8(in[i] + predicted);
  }
}

#if defined(__SSE2__)
// Four bytes as four 16-bit lanes, and back.
inline __m128i Widen(const quint8* bytes) {
  int word;
  std::memcpy(&word, bytes, 4);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
}

inline void Narrow(__m128i lanes, quint8* bytes) {
  const int word = _mm_cvtsi128_si32(_mm_packus_epi16(lanes, _mm_setzero_si128()));
  std::memcpy(bytes, &word, 4);
}

inline __m128i Abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Sub, average and Paeth for four-byte pixels, a pixel's four bytes at once.
void UnfilterPixels(quint8 filter, const quint8* in, const quint8* above, quint8* out,
                    std::size_t bytes) {
  // Wraps sums as a byte would; without the mask Narrow would saturate 260 to 255 instead of
  // giving 4.
  const __m128i low = _mm_set1_epi16(0xFF);
  __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
  for (std::size_t i = 0; i < bytes; i += 4) {
    const __m128i b = Widen(above + i);
    __m128i predicted = a;
    if (filter == 3) {
      predicted = _mm_srli_epi16(_mm_add_epi16(a, b), 1);
    } else if (filter == 4) {
      const __m128i pa = Abs16(_mm_sub_epi16(b, c)), pb = Abs16(_mm_sub_epi16(a, c));
      const __m128i pc = Abs16(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
      const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
      // Testing pa before pb keeps the tie order of Paeth.
      predicted =
          Select(_mm_cmpeq_epi16(smallest, pa), a, Select(_mm_cmpeq_epi16(smallest, pb), b, c));
    }
    a = _mm_and_si128(_mm_add_epi16(Widen(in + i), predicted), low);
    c = b;
    Narrow(a, out + i);
  }
}
#endif

}  // namespace

bool Unfilter(quint8 filter, const quint8* in, const quint8* above, quint8* out, std::size_t bytes,
              int bpp) {
  if (filter > 4) return false;
  if (filter == 0 || (filter == 2 && !above)) {
    std::memmove(out, in, bytes);
    return true;
  }
  if (filter == 2) {
    for (std::size_t i = 0; i < bytes; ++i) out[i] = quint8(in[i] + above[i]);
    return true;
  }
  // Sub, and the first row's average and Paeth, read zeros above.
  if (!above) {
    for (std::size_t i = 0; i < bytes; ++i) {
      const int a = i >= std::size_t(bpp) ? out[i - bpp] : 0;
      // With zeros above, Paeth's distance to the left byte is 0, so it predicts the same as Sub.
      out[i] = quint8(in[i] + (filter == 3 ? a >> 1 : a));
    }
    return true;
  }
#if defined(__SSE2__)
  if (bpp == 4) {
    UnfilterPixels(filter, in, above, out, bytes);
    return true;
  }
#endif
  UnfilterBytes(filter, in, above, out, bytes, std::size_t(bpp));
  return true;
}

std::vector<int> StretchStarts(const quint8* data, int height, std::size_t rowBytes, int threads) {
  std::vector<int> starts{0};
  // A stretch starting at row y is written over the y bytes before its own filtered data. With y
  // below rowBytes these all belong to the one filtered row before it, the only row the caller
  // keeps aside.
  const bool cut = threads > 1 && std::size_t(height) <= rowBytes;
  for (int part = 1; cut && part < threads; ++part) {
    // Starts from an even share, then moves down to a row of filter 0 or 1, which needs no row
    // above. If the first cut slid from 25 to 60, the second is sought from 61, so starts keep
    // rising.
    int y = std::max(starts.back() + 1, int(qint64(height) * part / threads));
    while (y < height && data[std::size_t(y) * (rowBytes + 1)] > 1) ++y;
    // No further row qualifies, so fewer stretches than threads come back.
    if (y >= height) break;
    starts.push_back(y);
  }
  starts.push_back(height);
  return starts;
}
