#include "BackgroundCheck.h"

#include <QRect>
#include <cmath>

namespace {

double MeanGrey(const QImage& picture, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) sum += qGray(picture.pixel(x, y));
  }
  return sum / (double(area.width()) * area.height());
}

}  // namespace

QString BackgroundDifference(const QImage& windowGrab) {
  const QImage shown = windowGrab.convertToFormat(QImage::Format_RGB32);
  const QImage fill = QImage(":/heliora/background.png")
                          .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  const QRect middle(shown.rect().center() - QPoint(100, 100), QSize(200, 200));
  const double shownGrey = MeanGrey(shown, middle);
  const double fillGrey = MeanGrey(fill, middle);
  if (std::abs(shownGrey - fillGrey) < 3) return {};
  return QString("shown %1, background %2").arg(shownGrey).arg(fillGrey);
}
