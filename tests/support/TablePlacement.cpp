#include "TablePlacement.h"

#include <QRectF>
#include <QTest>
#include <cmath>

#include "app/Unit2.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/view/Viewport3D.h"

namespace {

// Positions are whole or half logical pixels, exact in single precision.
constexpr double kExact = 1e-3;

QRectF Column(const TText& text) {
  return {text.Position.X(), text.Position.Y(), text.Width(), text.Height()};
}

QString Text(const QRectF& r) {
  return QStringLiteral("%1, %2 to %3").arg(r.left()).arg(r.top()).arg(r.right());
}

// What is wrong with the table's place, or empty when all holds.
QString TablePlacementFault() {
  const QRect view = Form2->Viewport3D1->geometry();
  const double centre = view.x() + view.width() / 2.0;
  const QRectF names = Column(*Form2->Text1), values = Column(*Form2->Text2);
  const QString where = QStringLiteral("view centre %1, names %2, values %3")
                            .arg(centre)
                            .arg(Text(names), Text(values));
  const bool mirrored = std::abs((centre - names.left()) - (values.right() - centre)) < kExact &&
                        std::abs((centre - names.right()) - (values.left() - centre)) < kExact;
  if (!mirrored) return "the columns do not mirror each other: " + where;
  if (names.right() >= values.left()) return "the columns overlap: " + where;
  if (names.top() != values.top()) return "the columns start at two heights: " + where;
  const int captionBottom = Form2->Label1->mapTo(Form2, QPoint(0, Form2->Label1->height())).y();
  if (names.top() < captionBottom) {
    return QStringLiteral("the table starts above the caption's bottom %1: ").arg(captionBottom) +
           where;
  }
  return {};
}

}  // namespace

void VerifyTablePlaced() {
  const QString fault = TablePlacementFault();
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}
