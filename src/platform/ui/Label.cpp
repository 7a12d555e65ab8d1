#include "Label.h"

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
