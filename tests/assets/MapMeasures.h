#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// Mean of each channel over a rectangle of the picture: red, green, blue.
struct MeanColour {
  double r = 0, g = 0, b = 0;
  double grey() const { return (r + g + b) / 3; }
};
MeanColour meanColour(const QImage& image, const QRect& area);

// Variance of the grey level (mean of the channels) over a rectangle.
double greyVariance(const QImage& image, const QRect& area);

// Mean absolute difference per channel between two columns, over all rows.
double columnDifference(const QImage& image, int a, int b);

// Mean absolute difference per channel between two rows, over all columns.
double rowDifference(const QImage& image, int a, int b);

// The middle value of a non-empty list (the upper of the two middle ones for an even count).
double median(std::vector<double> values);

// Mean grey level (mean of the channels) of column x over rows [top, bottom).
double columnGrey(const QImage& image, int x, int top, int bottom);

// The square block of side `block` (on a grid of that step) inside `area`
// whose score is highest; score is called with each block's rectangle.
template <typename Score>
QRect bestBlock(const QRect& area, int block, Score score) {
  QRect best;
  double bestScore = -1e300;
  for (int y = area.top(); y + block <= area.bottom() + 1; y += block)
    for (int x = area.left(); x + block <= area.right() + 1; x += block) {
      const QRect r(x, y, block, block);
      const double s = score(r);
      if (s > bestScore) {
        bestScore = s;
        best = r;
      }
    }
  return best;
}
