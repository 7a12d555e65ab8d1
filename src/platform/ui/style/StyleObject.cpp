#include "ui/style/StyleObject.h"

#include <QEvent>
#include <QPainter>

#include "ui/kernel/Opacity.h"

TStyleObject::TStyleObject() : QWidget(nullptr) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TStyleObject::AttachTo(QWidget& control) {
  setParent(&control);
  lower();
  setGeometry(control.rect());
  control.installEventFilter(this);
  show();
}

bool TStyleObject::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void TStyleObject::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter);
}
