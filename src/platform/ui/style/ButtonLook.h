#pragma once

#include <QColor>

#include "ui/style/StyleObject.h"

// The colours of a button look in one state: background, outline (transparent: none).
struct TButtonStateLook {
  QColor Background;
  QColor Outline;
};

// A button look of a style set: a background per state (normal, hot, pressed; focused is
// drawn as hot) and the caption centred in the button's resolved font and colour, which
// take the look's caption settings where the button's text settings say so. Corner radius
// in logical pixels.
class TButtonLook : public TStyleObject {
  Q_OBJECT

 public:
  TButtonLook(TButtonStateLook normal, TButtonStateLook hot, TButtonStateLook pressed,
              TStyleText caption, qreal radius);

  TStyleText Text() const override { return FCaption; }

 protected:
  void Paint(QPainter& painter) override;

 private:
  const TButtonStateLook& StateLook() const;

  TButtonStateLook FNormal, FHot, FPressed;
  TStyleText FCaption;
  qreal FRadius;
};
