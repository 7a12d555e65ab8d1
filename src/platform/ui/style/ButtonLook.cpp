#include "ui/style/ButtonLook.h"

#include <QAbstractButton>
#include <QPainter>

TButtonLook::TButtonLook(TButtonStateLook normal, TButtonStateLook hot, TButtonStateLook pressed,
                         TStyleText caption, qreal radius)
    : FNormal(normal), FHot(hot), FPressed(pressed), FCaption(caption), FRadius(radius) {}

const TButtonStateLook& TButtonLook::StateLook() const {
  const auto* button = qobject_cast<const QAbstractButton*>(parentWidget());
  if (!button) return FNormal;
  if (button->isDown()) return FPressed;
  if (button->underMouse() || button->hasFocus()) return FHot;
  return FNormal;
}

void TButtonLook::Paint(QPainter& painter) {
  const TButtonStateLook& look = StateLook();
  // The outline's centre line lies half a pixel inside the edge, so it is drawn whole.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(look.Outline.alpha() ? QPen(look.Outline, 1) : QPen(Qt::NoPen));
  painter.setBrush(look.Background);
  painter.drawRoundedRect(box, FRadius, FRadius);
  const auto* button = qobject_cast<const QAbstractButton*>(parentWidget());
  if (!button) return;
  painter.setFont(button->font());
  painter.setPen(button->palette().color(QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter, button->text());
}
