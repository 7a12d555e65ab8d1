/*
 * Works with brightness alone: a map's grey levels are blurred by repeated running averages, and
 * the difference between grey and blur is the fine relief that gets added to another map. The
 * blurred levels are also handed out on their own. Every float buffer here is row by row, indexed
 * y * width + x.
 */
#include "MapDetail.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

// One box-blur pass along rows (wrapping, as the map's sides meet) or along
// columns (clamped at the poles).
void boxBlur(std::vector<float>& v, int w, int h, int r, bool alongRows) {
  // The window still reads samples up to r behind the one being written, so the input must stay
  // intact while v is overwritten.
  const std::vector<float> in = v;
  const int n = alongRows ? w : h, lines = alongRows ? h : w;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) {
      i = alongRows ? (i % n + n) % n : std::clamp(i, 0, n - 1);
      return alongRows ? in[size_t(line) * w + i] : in[size_t(i) * w + line];
    };
    double sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(i);
    for (int i = 0; i < n; ++i) {
      (alongRows ? v[size_t(line) * w + i] : v[size_t(i) * w + line]) = float(sum / (2 * r + 1));
      // With r = 3 the sum holds seven samples; moving from 0 to 1 adds sample 4 and drops sample
      // -3, so the cost per pixel does not grow with r.
      sum += at(i + r + 1) - at(i - r);
    }
  }
}

std::vector<float> greyLevels(const QImage& map) {
  const int w = map.width(), h = map.height();
  std::vector<float> grey(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grey[size_t(y) * w + x] = float(qGray(map.pixel(x, y)));
  return grey;
}

}  // namespace

std::vector<float> blurredGrey(const QImage& map, int radius) {
  std::vector<float> blurred = greyLevels(map);
  // Three box passes each way come close to a Gaussian blur.
  for (int pass = 0; pass < 3; ++pass) {
    boxBlur(blurred, map.width(), map.height(), radius, true);
    boxBlur(blurred, map.width(), map.height(), radius, false);
  }
  return blurred;
}

// Both buffers are indexed with map's width, so a detail image of another size would be misread.
void addFineDetail(QImage& map, const QImage& detail, int radius, double strength) {
  const int w = map.width(), h = map.height();
  const std::vector<float> grey = greyLevels(detail);
  const std::vector<float> blurred = blurredGrey(detail, radius);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Grey 120 over a blur of 110 at strength 0.8 adds 8 to all three channels, so their
      // differences stay unless one clips.
      const double d = strength * (grey[size_t(y) * w + x] - blurred[size_t(y) * w + x]);
      auto add = [d](int c) { return std::clamp(int(std::lround(c + d)), 0, 255); };
      line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
    }
  }
}

}  // namespace bake
