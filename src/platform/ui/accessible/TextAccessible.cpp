#include "ui/accessible/TextAccessible.h"

#include "ui/accessible/TextCellAccessible.h"
#include "ui/accessible/TextColumns.h"
#include "ui/controls/Text.h"

TTextAccessible::TTextAccessible(TText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

TTextAccessible::~TTextAccessible() {
  for (const auto& [place, id] : FCells) QAccessible::deleteAccessibleInterface(id);
}

std::vector<const TText*> TTextAccessible::Columns() const {
  return ColumnsFrom(*static_cast<const TText*>(widget()));
}

QAccessible::Role TTextAccessible::role() const {
  return IsTable() ? QAccessible::Table : QAccessible::StaticText;
}

// A label reads its text unless it is given a name; a table reads only its name.
QString TTextAccessible::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  if (t != QAccessible::Name || !own.isEmpty() || IsTable()) return own;
  return static_cast<const TText*>(widget())->Text();
}

int TTextAccessible::childCount() const { return IsTable() ? rowCount() * columnCount() : 0; }

QAccessibleInterface* TTextAccessible::child(int index) const {
  const int columns = columnCount();
  if (columns == 0 || index < 0 || index >= childCount()) return nullptr;
  return cellAt(index / columns, index % columns);
}

int TTextAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (const auto& [place, id] : FCells) {
    const auto [row, column] = place;
    if (QAccessible::accessibleInterface(id) != child) continue;
    return row < rowCount() && column < columnCount() ? row * columnCount() + column : -1;
  }
  return -1;
}

void* TTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface && IsTable()) {
    return static_cast<QAccessibleTableInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TTextAccessible::cellAt(int row, int column) const {
  const std::vector<const TText*> columns = Columns();
  if (row < 0 || row >= RowCountOf(columns) || column < 0 || column >= int(columns.size())) {
    return nullptr;
  }
  const std::pair place{row, column};
  if (!FCells.count(place)) {
    auto* self = const_cast<TTextAccessible*>(this);
    auto* cell = new TTextCellAccessible(self, columns[column], row, column);
    // Qt's registry holds the cell from here on; the destructor deletes it.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    FCells[place] = QAccessible::registerAccessibleInterface(cell);
  }
  return QAccessible::accessibleInterface(FCells[place]);
}

int TTextAccessible::rowCount() const { return IsTable() ? RowCountOf(Columns()) : 0; }

int TTextAccessible::columnCount() const {
  return IsTable() ? static_cast<int>(Columns().size()) : 0;
}
