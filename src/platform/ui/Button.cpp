#include "Button.h"

namespace {

TTextSettings ButtonDefaults() {
  TTextSettings settings;
  settings.HorzAlign = TTextAlign::Center;
  settings.StyledSettings = AllStyledSettings;
  return settings;
}

}  // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent), TTextControl(*this, ButtonDefaults()) {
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
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetWidth(80);
  SetHeight(22);
  ApplyTextSettings();
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}
