#pragma once

#include <QColor>

#include "ui/style/StyleObject.h"

// A filled rectangle with round corners and no outline, drawn over the whole area.
// Radii in logical pixels.
class TStyleRectangle : public TStyleObject {
  Q_OBJECT

 public:
  TStyleRectangle(QColor fill, qreal xRadius, qreal yRadius);

  QColor Fill() const { return FFill; }
  qreal XRadius() const { return FXRadius; }
  qreal YRadius() const { return FYRadius; }

 protected:
  void Paint(QPainter& painter) override;

 private:
  QColor FFill;
  qreal FXRadius;
  qreal FYRadius;
};
