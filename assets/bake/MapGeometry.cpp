/*
 * Resamples, paints and mends equirectangular maps held as 32-bit pixels. Resampling and painting
 * compute each output row independently, which lets the rows be shared among threads; the two
 * mending functions run on the calling thread and change the map in place. Positions are measured
 * at pixel centres throughout, hence the recurring half-pixel offsets.
 */
#include "MapGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace bake {
namespace {

// Weights for the samples at -1, 0, 1 and 2 when the position lies t (0..1) past sample 0. They
// sum to 1, so flat areas keep their level: t = 0 gives 0, 1, 0, 0 and t = 0.5 gives -0.0625,
// 0.5625, 0.5625, -0.0625. The negative outer weights can push a result outside 0..255, so sums
// need clamping.
std::array<double, 4> catmullRom(double t) {
  const double t2 = t * t, t3 = t2 * t;
  return {0.5 * (-t3 + 2 * t2 - t), 0.5 * (3 * t3 - 5 * t2 + 2), 0.5 * (-3 * t3 + 4 * t2 + t),
          0.5 * (t3 - t2)};
}

struct Taps {
  std::array<int, 4> index;
  std::array<double, 4> weight;
};

// The four source samples around position `pos` (in source pixels, centre of
// pixel i at i + 0.5), wrapped or clamped at the ends.
Taps taps(double pos, int size, bool wrap) {
  // Position 10.25 becomes 9.75, so base is 9, t is 0.75 and the taps are 8, 9, 10 and 11.
  const double p = pos - 0.5;
  const int base = int(std::floor(p));
  Taps t{{}, catmullRom(p - base)};
  for (int k = 0; k < 4; ++k) {
    const int i = base - 1 + k;
    t.index[size_t(k)] = wrap ? ((i % size) + size) % size : std::clamp(i, 0, size - 1);
  }
  return t;
}

int clampChannel(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

}  // namespace

// Rows are dealt out in turn: with 8 workers, worker 3 takes rows 3, 11, 19 and so on. Calls
// overlap in time and in no fixed order, so row must write only data belonging to its own y.
void forRowsInParallel(int rows, const std::function<void(int)>& row) {
  // hardware_concurrency may return 0 when the count is unknown; one worker is then used.
  const int workers = int(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      for (int y = w; y < rows; y += workers) row(y);
    });
  for (std::thread& t : threads) t.join();
}

SpherePoint spherePoint(int column, int row, int width, int height) {
  const double fraction = (column + 0.5) / width;
  const double longitude = 2 * std::numbers::pi * fraction;
  const double latitude = std::numbers::pi * (0.5 - (row + 0.5) / height);
  return {column,
          row,
          std::cos(latitude) * std::cos(longitude),
          std::cos(latitude) * std::sin(longitude),
          std::sin(latitude),
          latitude,
          fraction};
}

QImage resampleMap(const QImage& source, int width, int height, double shift) {
  QImage src = source.convertToFormat(QImage::Format_RGB32);
  // Four taps would skip source pixels when shrinking, so each oversized dimension is first
  // reduced on its own, while a smaller one is left for the filter to enlarge.
  if (src.width() > width || src.height() > height)
    src = src.scaled(std::min(width, src.width()), std::min(height, src.height()),
                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Column taps are the same for every row, so they are worked out once and then only read by the
  // threads.
  std::vector<Taps> columns;
  for (int x = 0; x < width; ++x)
    columns.push_back(taps(((x + 0.5) / width + shift) * src.width(), src.width(), true));
  QImage out(width, height, QImage::Format_ARGB32);
  forRowsInParallel(height, [&](int y) {
    const Taps rows = taps((y + 0.5) / height * src.height(), src.height(), false);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      double r = 0, g = 0, b = 0;
      for (int j = 0; j < 4; ++j) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(rows.index[size_t(j)]));
        for (int i = 0; i < 4; ++i) {
          const double w = rows.weight[size_t(j)] * columns[size_t(x)].weight[size_t(i)];
          const QRgb p = in[columns[size_t(x)].index[size_t(i)]];
          r += w * qRed(p);
          g += w * qGreen(p);
          b += w * qBlue(p);
        }
      }
      line[x] = qRgb(clampChannel(r), clampChannel(g), clampChannel(b));
    }
  });
  return out;
}

void joinSides(QImage& map, int span) {
  const int w = map.width();
  for (int y = 0; y < map.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    // The edge pixels are read before the loop alters them. With left 100 and right 120 the jump
    // is -20, and half of it on each side brings both to 110.
    const QRgb left = line[0], right = line[w - 1];
    const double jump[3] = {double(qRed(left) - qRed(right)), double(qGreen(left) - qGreen(right)),
                            double(qBlue(left) - qBlue(right))};
    for (int k = 0; k < span; ++k) {
      // The share falls linearly from one half at the edge towards zero. A span above half the
      // width would make the two sides overlap and correct some columns twice.
      const double share = 0.5 * (1.0 - double(k) / span);
      for (const auto& [x, sign] : {std::pair{k, -1.0}, std::pair{w - 1 - k, 1.0}}) {
        const QRgb p = line[x];
        line[x] = qRgb(clampChannel(qRed(p) + sign * share * jump[0]),
                       clampChannel(qGreen(p) + sign * share * jump[1]),
                       clampChannel(qBlue(p) + sign * share * jump[2]));
      }
    }
  }
}

void evenPoles(QImage& map, int span) {
  const int w = map.width(), h = map.height();
  for (int k = 0; k < span; ++k) {
    const double t = 1.0 - double(k) / span;
    // Smoothstep easing: the outermost row gets pull 1 and becomes its mean, while at span 16 the
    // row with k = 8 moves halfway.
    const double pull = t * t * (3 - 2 * t);
    for (const int y : {k, h - 1 - k}) {
      auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
      double mean[3] = {0, 0, 0};
      for (int x = 0; x < w; ++x) {
        mean[0] += qRed(line[x]);
        mean[1] += qGreen(line[x]);
        mean[2] += qBlue(line[x]);
      }
      for (double& m : mean) m /= w;
      for (int x = 0; x < w; ++x)
        line[x] = qRgb(clampChannel(qRed(line[x]) + pull * (mean[0] - qRed(line[x]))),
                       clampChannel(qGreen(line[x]) + pull * (mean[1] - qGreen(line[x]))),
                       clampChannel(qBlue(line[x]) + pull * (mean[2] - qBlue(line[x]))));
    }
  }
}

// shade is called from several threads at once, so it must not change shared state without its own
// locking.
QImage paintMap(int width, int height, const std::function<QRgb(const SpherePoint&)>& shade) {
  QImage map(width, height, QImage::Format_ARGB32);
  forRowsInParallel(height, [&](int y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = shade(spherePoint(x, y, width, height));
  });
  return map;
}

}  // namespace bake
