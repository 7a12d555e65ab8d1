#include "Background.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MapGeometry.h"
#include "PoleSmoothing.h"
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
constexpr int kBandTop = kHeight * 3 / 8, kBandBottom = kHeight * 5 / 8;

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
  QImage equatorial = source.convertToFormat(QImage::Format_RGB32);
  smoothTowardPoles(equatorial);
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
// reach the given targets (twice, as clipping at 0 and 255 moves them a
// little).
void matchMeans(QImage& sky, const double targetAll[3], const double targetBand[3]) {
  for (int pass = 0; pass < 2; ++pass) {
    double all[3], band[3], gain[3], offset[3];
    channelMeans(sky, 0, kHeight, all);
    channelMeans(sky, kBandTop, kBandBottom, band);
    for (int c = 0; c < 3; ++c) {
      gain[c] = (targetBand[c] - targetAll[c]) / (band[c] - all[c]);
      offset[c] = targetAll[c] - gain[c] * all[c];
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

// The red gain that brings the photograph to the wanted means leaves its
// faint nebulous patches (the Magellanic Clouds) magenta, a hue broad-band
// sky pictures do not show: where green falls below both red and blue it is
// raised to the lesser of them, which leaves them pale.
void paleMagenta(QImage& sky) {
  forRowsInParallel(kHeight, [&](int y) {
    auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
      line[x] = qRgb(r, std::max(g, std::min(r, b)), b);
    }
  });
}

// Adds a layer of light (black where empty) to the sky, clipping at white.
void addLight(QImage& sky, const QImage& light) {
  forRowsInParallel(kHeight, [&](int y) {
    auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
    const auto* add = reinterpret_cast<const QRgb*>(light.constScanLine(y));
    for (int x = 0; x < kWidth; ++x)
      line[x] = qRgb(std::min(255, qRed(line[x]) + qRed(add[x])),
                     std::min(255, qGreen(line[x]) + qGreen(add[x])),
                     std::min(255, qBlue(line[x]) + qBlue(add[x])));
  });
}

// The Milky Way brought to the wanted means less what the stars will add, so
// that the stars keep their own colours and the finished sky its means.
void fitMilkyWay(QImage& sky, const QImage& stars) {
  double starsAll[3], starsBand[3], all[3], band[3];
  channelMeans(stars, 0, kHeight, starsAll);
  channelMeans(stars, kBandTop, kBandBottom, starsBand);
  for (int c = 0; c < 3; ++c) {
    all[c] = kMeanAll[c] - starsAll[c];
    band[c] = kMeanBand[c] - starsBand[c];
  }
  matchMeans(sky, all, band);
  paleMagenta(sky);
  matchMeans(sky, all, band);
}

}  // namespace

QImage makeBackground(const QString& milkyWaySource) {
  const QImage source(milkyWaySource);
  if (source.isNull()) {
    std::fprintf(stderr, "heliora_bake: cannot read %s\n", qPrintable(milkyWaySource));
    return {};
  }
  QImage sky = reprojectMilkyWay(source);
  QImage stars(kWidth, kHeight, QImage::Format_RGB32);
  stars.fill(Qt::black);
  addStars(stars);
  fitMilkyWay(sky, stars);
  addLight(sky, stars);
  return sky;
}

}  // namespace bake
