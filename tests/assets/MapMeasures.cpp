/*
 * Measures pictures by averaging channel values over rectangles, columns and rows, so that tests
 * can hold the results against limits. The functions keep no state, and those that read whole scan
 * lines need 32-bit pixels, which picture() supplies.
 */
#include "MapMeasures.h"

#include <algorithm>
#include <cstdlib>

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
  // The product is taken in double so that a large area can't overflow int; a zero-sized area
  // gives NaN.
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
  // Mean of the squares less the square of the mean: greys 10 and 20 give 250 - 225 = 25.
  return sumSquares / n - (sum / n) * (sum / n);
}

double columnDifference(const QImage& image, int a, int b) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb p = image.pixel(a, y), q = image.pixel(b, y);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / (3.0 * image.height());
}

double rowDifference(const QImage& image, int a, int b) {
  const auto* lineA = reinterpret_cast<const QRgb*>(image.constScanLine(a));
  const auto* lineB = reinterpret_cast<const QRgb*>(image.constScanLine(b));
  double sum = 0;
  for (int x = 0; x < image.width(); ++x) {
    sum += std::abs(qRed(lineA[x]) - qRed(lineB[x])) +
           std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
           std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
  }
  return sum / (3.0 * image.width());
}

// Taken by value because nth_element reorders the list; for {4, 1, 3, 2} the index is 4 / 2 = 2,
// which yields 3.
double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<long>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double columnGrey(const QImage& image, int x, int top, int bottom) {
  double sum = 0;
  // Row bottom is left out, so [y, y + 1) reads a single pixel, and bottom must exceed top to keep
  // the divisor positive.
  for (int y = top; y < bottom; ++y) {
    const QRgb p = image.pixel(x, y);
    sum += (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
  }
  return sum / (bottom - top);
}
