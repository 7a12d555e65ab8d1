#include "ui/accessible/TextColumns.h"

#include <QPointer>
#include <QVariant>
#include <algorithm>

#include "ui/accessible/Reading.h"
#include "ui/controls/Text.h"

namespace {

// Widget properties linking a column to the columns beside it.
constexpr char kNextColumnProperty[] = "heliora_next_column";
constexpr char kPreviousColumnProperty[] = "heliora_previous_column";

TText* Linked(const TText& text, const char* property) {
  return qobject_cast<TText*>(text.property(property).value<QPointer<QObject>>().data());
}

// The last text reached from text by following property.
template <class T>
T* Farthest(T& text, const char* property) {
  T* at = &text;
  while (T* linked = Linked(*at, property)) at = linked;
  return at;
}

}  // namespace

void JoinTextColumns(TText& first, TText& next) {
  TText* last = Farthest(first, kNextColumnProperty);
  last->setProperty(kNextColumnProperty, QVariant::fromValue(QPointer<QObject>(&next)));
  next.setProperty(kPreviousColumnProperty, QVariant::fromValue(QPointer<QObject>(last)));
  SetReadWithin(next, *Farthest(first, kPreviousColumnProperty));
}

std::vector<const TText*> ColumnsFrom(const TText& text) {
  std::vector<const TText*> columns{&text};
  while (const TText* next = Linked(*columns.back(), kNextColumnProperty)) columns.push_back(next);
  return columns;
}

const TText* FirstColumnOf(const TText& text) { return Farthest(text, kPreviousColumnProperty); }

QStringList CellsOf(const QString& text) {
  QStringList cells = text.split(u'\n');
  for (QString& cell : cells) cell = cell.trimmed();
  return cells;
}

int RowCountOf(const std::vector<const TText*>& columns) {
  qsizetype rows = 0;
  for (const TText* column : columns) rows = std::max(rows, column->Text().split(u'\n').size());
  return static_cast<int>(rows);
}
