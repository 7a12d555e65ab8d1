#pragma once

#include <QFlags>
#include <QFont>
#include <QString>
#include <Qt>

#include "scene/MaterialSource.h"

// Where text sits in its box along one axis: middle, start (left or top) or end.
enum class TTextAlign { Center, Leading, Trailing };

// What happens to a line wider than its box: cut at the edge (None), or ended at a whole
// character with an ellipsis (Character).
enum class TTextTrimming { None, Character };

// Which font settings a styled element takes from its style rather than its own.
enum class TStyledSetting { Family = 1, Size = 2, Style = 4, FontColor = 8 };
Q_DECLARE_FLAGS(TStyledSettings, TStyledSetting)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStyledSettings)

constexpr TStyledSettings AllStyledSettings = TStyledSettings(0xF);

// How an element draws its text. Sizes are logical pixels (the height of the font's em).
struct TTextSettings {
  // Empty: the style's face. Any other name is asked for as it is; a name that no
  // installed face bears ("Default") is drawn in the substitute the system picks.
  QString Family;
  float Size = 12;
  // Own style: regular weight, no slant.
  TAlphaColor FontColor = 0xFF000000;
  TTextAlign HorzAlign = TTextAlign::Leading;
  TTextAlign VertAlign = TTextAlign::Center;
  bool WordWrap = false;
  TTextTrimming Trimming = TTextTrimming::None;
  // Plain text elements are not styled: everything is their own.
  TStyledSettings StyledSettings;
};

// The font to draw with: the style's font (styleFont) where the settings say so, else the
// element's own family, size and regular style.
QFont ResolveFont(const TTextSettings& settings, const QFont& styleFont);

Qt::Alignment ResolveAlignment(const TTextSettings& settings);
