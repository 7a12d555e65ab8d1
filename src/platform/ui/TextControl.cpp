#include "TextControl.h"

#include <QApplication>
#include <QWidget>

TTextControl::TTextControl(QWidget& widget, const TTextSettings& defaults)
    : TControl(widget), FTextSettings(defaults) {}

void TTextControl::SetTextSettings(const TTextSettings& settings) {
  FTextSettings = settings;
  ApplyTextSettings();
}

void TTextControl::ApplyTextSettings() {
  QWidget& widget = Widget();
  widget.setFont(ResolveFont(FTextSettings, QApplication::font(&widget)));
  QPalette palette = QApplication::palette(&widget);
  if (!FTextSettings.StyledSettings.testFlag(TStyledSetting::FontColor)) {
    const QColor colour = QColor::fromRgba(FTextSettings.FontColor);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, colour);
    }
  }
  widget.setPalette(palette);
}
