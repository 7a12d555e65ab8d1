#include "ui/style/StyleRectangle.h"

#include <QPainter>

TStyleRectangle::TStyleRectangle(QColor fill, qreal xRadius, qreal yRadius)
    : FFill(fill), FXRadius(xRadius), FYRadius(yRadius) {}

void TStyleRectangle::Paint(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(FFill);
  painter.drawRoundedRect(QRectF(rect()), FXRadius, FYRadius);
}
