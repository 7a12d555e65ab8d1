#include "Background.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MapGeometry.h"
#include "SkyProjection.h"
#include "StarField.h"

namespace bake {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// Mean colours the finished sky is brought to: the whole picture and the
// band of rows 3/8..5/8 that the Milky Way crosses.
constexpr double kMeanAll[3] = {19, 18, 19};
constexpr double kMeanBand[3] = {42, 41, 43};

// Bilinear sample of the equatorial source (right ascension 270 degrees at its
// centre column, increasing to the left; declination +90 at the top).
QRgb sampleEquatorial(const QImage& source, const Equatorial& e) {
  const double u =
      std::fmod(0.5 - (e.rightAscension - 270) / 360 + 2.0, 1.0) * source.width() - 0.5;
  const double v = (90 - e.declination) / 180 * source.height() - 0.5;
  const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
  const double fx = u - x0, fy = v - y0;
  double c[3] = {0, 0, 0};
  for (int j = 0; j < 2; ++j) {
    const int y = std::clamp(y0 + j, 0, source.height() - 1);
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int i = 0; i < 2; ++i) {
      const QRgb p = line[((x0 + i) % source.width() + source.width()) % source.width()];
      const double w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      c[0] += w * qRed(p);
      c[1] += w * qGreen(p);
      c[2] += w * qBlue(p);
    }
  }
  return qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5));
}

// The Milky Way in galactic coordinates: longitude 20 degrees at the centre
// column, increasing to the left as the sky is seen from inside, 360 degrees
// across; latitude +90 at the top row to -90 at the bottom.
QImage reprojectMilkyWay(const QImage& source) {
  const QImage equatorial = source.convertToFormat(QImage::Format_RGB32);
  QImage sky(kWidth, kHeight, QImage::Format_ARGB32);
  forRowsInParallel(kHeight, [&](int y) {
    const double latitude = 90 - (y + 0.5) * 180 / kHeight;
    auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const double longitude = skyLongitudeAtColumn(x + 0.5, kWidth);
      line[x] = sampleEquatorial(equatorial, galacticToEquatorial(longitude, latitude));
    }
  });
  return sky;
}

void channelMeans(const QImage& image, int fromRow, int toRow, double mean[3]) {
  double sum[3] = {0, 0, 0};
  for (int y = fromRow; y < toRow; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      sum[0] += qRed(line[x]);
      sum[1] += qGreen(line[x]);
      sum[2] += qBlue(line[x]);
    }
  }
  for (int c = 0; c < 3; ++c) mean[c] = sum[c] / (double(toRow - fromRow) * image.width());
}

// Scales and offsets each channel so the picture's mean and its band's mean
// reach their targets (twice, as clipping at 0 and 255 moves them a little).
void matchMeans(QImage& sky) {
  for (int pass = 0; pass < 2; ++pass) {
    double all[3], band[3], gain[3], offset[3];
    channelMeans(sky, 0, kHeight, all);
    channelMeans(sky, kHeight * 3 / 8, kHeight * 5 / 8, band);
    for (int c = 0; c < 3; ++c) {
      gain[c] = (kMeanBand[c] - kMeanAll[c]) / (band[c] - all[c]);
      offset[c] = kMeanAll[c] - gain[c] * all[c];
    }
    forRowsInParallel(kHeight, [&](int y) {
      auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
      for (int x = 0; x < kWidth; ++x) {
        auto level = [&](int c, int v) {
          return std::clamp(int(std::lround(gain[c] * v + offset[c])), 0, 255);
        };
        line[x] =
            qRgb(level(0, qRed(line[x])), level(1, qGreen(line[x])), level(2, qBlue(line[x])));
      }
    });
  }
}

}  // namespace

QImage makeBackground(const QString& milkyWaySource) {
  const QImage source(milkyWaySource);
  if (source.isNull()) {
    std::fprintf(stderr, "heliora_bake: cannot read %s\n", qPrintable(milkyWaySource));
    return {};
  }
  QImage sky = reprojectMilkyWay(source);
  addStars(sky);
  matchMeans(sky);
  return sky;
}

}  // namespace bake
