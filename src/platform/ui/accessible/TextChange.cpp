#include "ui/accessible/TextChange.h"

#include <QAccessible>
#include <algorithm>

#include "ui/accessible/TextColumns.h"
#include "ui/controls/Text.h"

namespace {

void Announce(QAccessibleInterface* changed, QAccessible::Event what) {
  if (!changed) return;
  QAccessibleEvent event(changed, what);
  QAccessible::updateAccessibility(&event);
}

// The cells of column whose lines differ between before and now.
void AnnounceCells(QAccessibleTableInterface& table, int column, const QString& before,
                   const QString& now) {
  const QStringList old = CellsOf(before), cells = CellsOf(now);
  for (int row = 0; row < cells.size(); ++row) {
    if (old.value(row) != cells[row]) Announce(table.cellAt(row, column), QAccessible::NameChanged);
  }
}

}  // namespace

void AnnounceTextChange(const TText& text, const QString& before) {
  if (!QAccessible::isActive()) return;
  auto* first = const_cast<TText*>(FirstColumnOf(text));
  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(first);
  QAccessibleTableInterface* table = reading ? reading->tableInterface() : nullptr;
  if (!table) {
    if (text.accessibleName().isEmpty()) Announce(reading, QAccessible::NameChanged);
    return;
  }
  const std::vector<const TText*> columns = ColumnsFrom(*first);
  const auto column = std::find(columns.begin(), columns.end(), &text) - columns.begin();
  if (before.count(u'\n') != text.Text().count(u'\n')) {
    Announce(reading, QAccessible::ObjectReorder);
  } else {
    AnnounceCells(*table, static_cast<int>(column), before, text.Text());
  }
}
