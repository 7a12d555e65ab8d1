/*
 * Translates text settings into Qt's font and alignment values. ResolveFont starts from the
 * style's font and replaces only what the settings don't leave to the style; the font colour is
 * resolved in TTextControl instead.
 */
#include "ui/controls/TextSettings.h"

#include <cmath>

namespace {

Qt::Alignment Horizontal(TTextAlign align) {
  switch (align) {
    case TTextAlign::Leading:
      return Qt::AlignLeft;
    case TTextAlign::Trailing:
      return Qt::AlignRight;
    case TTextAlign::Center:
      // Leaves for the return after the switch, which so also covers a value outside the
      // enumeration.
      break;
  }
  return Qt::AlignHCenter;
}

Qt::Alignment Vertical(TTextAlign align) {
  switch (align) {
    case TTextAlign::Leading:
      return Qt::AlignTop;
    case TTextAlign::Trailing:
      return Qt::AlignBottom;
    case TTextAlign::Center:
      break;
  }
  return Qt::AlignVCenter;
}

}  // namespace

QFont ResolveFont(const TTextSettings& settings, const QFont& styleFont) {
  QFont font = styleFont;
  const TStyledSettings styled = settings.StyledSettings;
  if (!styled.testFlag(TStyledSetting::Family) && !settings.Family.isEmpty()) {
    font.setFamily(settings.Family);
  }
  if (!styled.testFlag(TStyledSetting::Size)) {
    // Rounded to whole pixels and at least 1: 12.5 becomes 13, 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(settings.Size))));
  }
  if (!styled.testFlag(TStyledSetting::Style)) {
    font.setWeight(QFont::Normal);
    font.setItalic(false);
  }
  return font;
}

Qt::Alignment ResolveAlignment(const TTextSettings& settings) {
  return Horizontal(settings.HorzAlign) | Vertical(settings.VertAlign);
}
