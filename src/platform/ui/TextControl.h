#pragma once

#include <QString>

#include "Control.h"
#include "TextSettings.h"

// A 2D element that shows a text with its own text settings.
class TTextControl : public TControl {
 public:
  TTextControl(QWidget& widget, const TTextSettings& defaults);

  virtual QString Text() const = 0;
  // Shown at the next redraw, also while the element is hidden.
  virtual void SetText(const QString& text) = 0;

  const TTextSettings& TextSettings() const { return FTextSettings; }
  void SetTextSettings(const TTextSettings& settings);

 protected:
  // Gives the widget the resolved font and, unless the style gives it, the font colour;
  // elements that align or wrap their text add that.
  virtual void ApplyTextSettings();

 private:
  TTextSettings FTextSettings;
};
