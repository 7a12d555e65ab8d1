#include "Emblem.h"

#include <QPainter>
#include <QPainterPath>

namespace bake {

QImage makeAboutPicture() {
  QImage picture(435, 280, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 200, 200));
  painter.drawEllipse(QPointF(217.5, 140), 125, 125);
  return picture;
}

QImage makeIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QLinearGradient fill(0, 0, 0, size);
  fill.setColorAt(0, QColor(62, 66, 143));
  fill.setColorAt(1, QColor(19, 23, 64));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(0, 0, size, size), size * 24.0 / 256, size * 24.0 / 256);
  painter.setBrush(QColor(192, 192, 200));
  painter.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.3, size * 0.3);
  return icon;
}

}  // namespace bake
