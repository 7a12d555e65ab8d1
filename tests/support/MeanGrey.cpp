#include "MeanGrey.h"

double MeanGrey(const QImage& picture, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) sum += qGray(picture.pixel(x, y));
  }
  return sum / (double(area.width()) * area.height());
}
