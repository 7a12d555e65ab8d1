#include "Menu.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kPopupMenuProperty = "helioraPopupMenu";
}

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  for (QObject* child : children()) {
    if (auto* item = qobject_cast<TMenuItem*>(child)) items.push_back(item);
  }
  return items;
}

void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu) {
  widget.setProperty(kPopupMenuProperty, QVariant::fromValue(QPointer<QObject>(menu)));
}

TPopupMenu* PopupMenuOf(const QWidget& widget) {
  const auto menu = widget.property(kPopupMenuProperty).value<QPointer<QObject>>();
  return qobject_cast<TPopupMenu*>(menu.data());
}
