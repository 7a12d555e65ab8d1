#include "ui/controls/Button.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

TTextSettings ButtonDefaults() {
  TTextSettings settings;
  settings.HorzAlign = TTextAlign::Center;
  settings.StyledSettings = AllStyledSettings;
  return settings;
}

}  // namespace

template <class QtButton>
TButtonBase<QtButton>::TButtonBase(QWidget* parent)
    : QtButton(parent), TTextControl(*this, ButtonDefaults()) {
  // Hovering changes the look of a style set's button too.
  this->setAttribute(Qt::WA_Hover);
  SetWidth(80);
  SetHeight(22);
  ApplyTextSettings();
  QObject::connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

template class TButtonBase<QPushButton>;
template class TButtonBase<QToolButton>;

TButton::TButton(QWidget* parent) : TButtonBase(parent) {}

TSpeedButton::TSpeedButton(QWidget* parent) : TButtonBase(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TButton::paintEvent(QPaintEvent*) {
  if (StyleObject()) return;
  QStylePainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButton, option);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  if (StyleObject()) return;
  QStylePainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  QStyleOptionToolButton option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
