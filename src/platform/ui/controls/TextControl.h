#pragma once

#include <QString>

#include "ui/controls/Control.h"
#include "ui/controls/TextSettings.h"

// A 2D element that shows a text with its own text settings.
class TTextControl : public TControl {
 public:
  TTextControl(QWidget& widget, const TTextSettings& defaults);

  virtual QString Text() const = 0;
  // Shown at the next redraw, also while the element is hidden.
  virtual void SetText(const QString& text) = 0;

  const TTextSettings& TextSettings() const { return FTextSettings; }
  void SetTextSettings(const TTextSettings& settings);

  // Also takes the look's caption settings where the text settings leave them to the style.
  void ApplyStyleObject(std::unique_ptr<TStyleObject> look) override;

 protected:
  // Gives the widget the resolved font and font colour: the style's (the applied look's,
  // else the platform default look's) where StyledSettings says so, else its own. Elements
  // that align or wrap their text add that.
  virtual void ApplyTextSettings();

 private:
  TTextSettings FTextSettings;
};
