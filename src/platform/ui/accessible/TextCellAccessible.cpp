#include "ui/accessible/TextCellAccessible.h"

#include "ui/accessible/TextColumns.h"
#include "ui/controls/Text.h"

TTextCellAccessible::TTextCellAccessible(QAccessibleInterface* table, const TText* column, int row,
                                         int columnIndex)
    : FTable(table), FColumn(column), FRow(row), FColumnIndex(columnIndex) {}

bool TTextCellAccessible::isValid() const { return FColumn && FTable->isValid(); }

QWindow* TTextCellAccessible::window() const { return FTable->window(); }

QString TTextCellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !FColumn) return {};
  return CellsOf(FColumn->Text()).value(FRow);
}

// Edges are rounded, not the size, so that the rows one under another touch.
QRect TTextCellAccessible::rect() const {
  if (!FColumn) return {};
  const QRectF box = FColumn->ParagraphBox(FRow);
  const QPoint topLeft(qRound(box.left()), qRound(box.top()));
  const QPoint bottomRight(qRound(box.right()), qRound(box.bottom()));
  return {FColumn->mapToGlobal(topLeft), FColumn->mapToGlobal(bottomRight) - QPoint(1, 1)};
}

QAccessible::State TTextCellAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = !FColumn || !FColumn->isVisible();
  return state;
}

void* TTextCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                 : nullptr;
}

QList<QAccessibleInterface*> TTextCellAccessible::rowHeaderCells() const {
  QAccessibleTableInterface* table = FTable->tableInterface();
  QAccessibleInterface* head = table && FColumnIndex > 0 ? table->cellAt(FRow, 0) : nullptr;
  if (!head) return {};
  return {head};
}
