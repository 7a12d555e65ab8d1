#include "MapMeasures.h"

MeanColour meanColour(const QImage& image, const QRect& area) {
  MeanColour m;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      m.r += qRed(line[x]);
      m.g += qGreen(line[x]);
      m.b += qBlue(line[x]);
    }
  }
  const double n = double(area.width()) * area.height();
  return {m.r / n, m.g / n, m.b / n};
}

double greyVariance(const QImage& image, const QRect& area) {
  double sum = 0, sumSquares = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const double g = (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3.0;
      sum += g;
      sumSquares += g * g;
    }
  }
  const double n = double(area.width()) * area.height();
  return sumSquares / n - (sum / n) * (sum / n);
}
