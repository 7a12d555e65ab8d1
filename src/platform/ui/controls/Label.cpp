#include "ui/controls/Label.h"

#include <QPainter>
#include <QStyle>

namespace {

TTextSettings LabelDefaults() {
  TTextSettings settings;
  settings.WordWrap = true;
  settings.StyledSettings = AllStyledSettings;
  return settings;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent), TTextControl(*this, LabelDefaults()) {
  setTextFormat(Qt::PlainText);
  SetHitTest(false);
  SetWidth(120);
  SetHeight(17);
  ApplyTextSettings();
}

void TLabel::ApplyTextSettings() {
  TTextControl::ApplyTextSettings();
  setAlignment(ResolveAlignment(TextSettings()));
  setWordWrap(TextSettings().WordWrap);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                        foregroundRole());
}
