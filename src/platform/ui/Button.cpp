#include "Button.h"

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

TButton::TButton(QWidget* parent) : QPushButton(parent), TTextControl(*this, ButtonDefaults()) {
  // Hovering changes the look of a style set's button too.
  setAttribute(Qt::WA_Hover);
  SetWidth(80);
  SetHeight(22);
  ApplyTextSettings();
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

TSpeedButton::TSpeedButton(QWidget* parent)
    : QToolButton(parent), TTextControl(*this, ButtonDefaults()) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetWidth(80);
  SetHeight(22);
  ApplyTextSettings();
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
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
