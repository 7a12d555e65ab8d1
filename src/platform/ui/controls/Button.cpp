#include "ui/controls/Button.h"

#include <QKeyEvent>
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

// Qt's push button takes Return and Enter only in a dialog; here they click as Space does,
// once however long the key is held.
void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    TButtonBase::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  if (StyleObject()) return;
  QStylePainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  QStyleOptionToolButton option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
