/*
 * Turns an element's own text settings and the applied look into the widget's font and palette.
 * New settings and a new look both end in the virtual ApplyTextSettings, so a derived element
 * follows either by overriding that one method.
 */
#include "ui/controls/TextControl.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/style/StyleObject.h"

TTextControl::TTextControl(QWidget& widget, const TTextSettings& defaults)
    : TControl(widget), FTextSettings(defaults) {}

void TTextControl::SetTextSettings(const TTextSettings& settings) {
  FTextSettings = settings;
  ApplyTextSettings();
}

void TTextControl::ApplyStyleObject(std::unique_ptr<TStyleObject> look) {
  // The base takes the look first, because ApplyTextSettings reads it back through StyleObject().
  TControl::ApplyStyleObject(std::move(look));
  ApplyTextSettings();
}

void TTextControl::ApplyTextSettings() {
  QWidget& widget = Widget();
  const TStyleText look = StyleObject() ? StyleObject()->Text() : TStyleText{};
  QFont styleFont = QApplication::font(&widget);
  // Qt refuses pixel sizes below 1, hence the lower bound.
  if (look.Size) styleFont.setPixelSize(std::max(1, static_cast<int>(std::lround(*look.Size))));
  widget.setFont(ResolveFont(FTextSettings, styleFont));
  // Starting from the application's palette, not the widget's, keeps a colour from an earlier look
  // or setting from lingering.
  QPalette palette = QApplication::palette(&widget);
  std::optional<QColor> colour = look.FontColor;
  if (!FTextSettings.StyledSettings.testFlag(TStyledSetting::FontColor)) {
    colour = QColor::fromRgba(FTextSettings.FontColor);
  }
  if (colour) {
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, *colour);
    }
  }
  widget.setPalette(palette);
}
