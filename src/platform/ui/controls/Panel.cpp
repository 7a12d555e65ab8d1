#include "ui/controls/Panel.h"

#include <QPainter>
#include <QStyleOptionFrame>

TPanel::TPanel(QWidget* parent) : QFrame(parent), TControl(static_cast<QWidget&>(*this)) {
  setFrameShape(QFrame::StyledPanel);
  SetWidth(120);
  SetHeight(100);
}

void TPanel::paintEvent(QPaintEvent*) {
  if (StyleObject()) return;
  QPainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  painter.fillRect(rect(), palette().window());
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
