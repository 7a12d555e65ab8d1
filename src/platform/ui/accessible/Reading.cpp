#include "ui/accessible/Reading.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/style/StyleObject.h"

namespace {

// Widget properties that hold the reading order of a widget's children and the element a
// widget is read within.
constexpr char kReadingOrderProperty[] = "heliora_reading_order";
constexpr char kReadWithinProperty[] = "heliora_read_within";
constexpr char kReadAsWindowProperty[] = "heliora_read_as_window";

bool IsReadOnItsOwn(const QWidget& widget) {
  if (widget.isWindow() || qobject_cast<const TStyleObject*>(&widget)) return false;
  return !widget.property(kReadWithinProperty).value<QPointer<QObject>>();
}

}  // namespace

void SetAccessibleNameOf(QWidget& widget, const QString& name) {
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

QString AccessibleNameOf(const QWidget& widget) { return widget.accessibleName(); }

void SetAccessibleDescriptionOf(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

void SetReadingOrderOf(QWidget& widget, const QStringList& childNames) {
  widget.setProperty(kReadingOrderProperty, childNames);
}

void SetReadWithin(QWidget& part, QWidget& whole) {
  part.setProperty(kReadWithinProperty, QVariant::fromValue(QPointer<QObject>(&whole)));
}

void SetReadAsWindow(QWidget& window) { window.setProperty(kReadAsWindowProperty, true); }

bool IsReadAsWindow(const QWidget& widget) {
  return widget.property(kReadAsWindowProperty).toBool();
}

QList<QWidget*> ReadChildrenOf(const QWidget& widget) {
  QList<QWidget*> children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  children.removeIf([](const QWidget* child) { return !IsReadOnItsOwn(*child); });
  const QStringList order = widget.property(kReadingOrderProperty).toStringList();
  // Named children by their place in the order, the others after them as they were.
  const auto place = [&order](const QWidget* child) {
    const qsizetype at = order.indexOf(child->objectName());
    return at < 0 ? order.size() : at;
  };
  std::stable_sort(children.begin(), children.end(),
                   [&place](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
  return children;
}
