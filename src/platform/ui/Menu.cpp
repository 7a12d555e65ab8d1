#include "Menu.h"

#include <QAction>
#include <QMenu>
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

namespace {
// The item's action shows its mark but never flips it: the item's OnClick decides.
QAction* AddAction(QMenu& menu, TMenuItem& item) {
  QAction* action = menu.addAction(item.Text());
  action->setCheckable(item.IsChecked());
  action->setChecked(item.IsChecked());
  QObject::connect(action, &QAction::triggered, &item, [&item, action] {
    if (item.AutoCheck) item.SetIsChecked(!item.IsChecked());
    if (item.OnClick) item.OnClick(&item);
  });
  return action;
}
}  // namespace

void TPopupMenu::Popup(const QPoint& screenPos) {
  if (FOpenMenu) FOpenMenu->close();
  auto* menu = new QMenu();
  QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  for (TMenuItem* item : Items()) AddAction(*menu, *item);
  FOpenMenu = menu;
  menu->popup(screenPos);
  emit Opened();
}

QMenu* TPopupMenu::OpenMenu() const { return FOpenMenu.data(); }

void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu) {
  widget.setProperty(kPopupMenuProperty, QVariant::fromValue(QPointer<QObject>(menu)));
}

TPopupMenu* PopupMenuOf(const QWidget& widget) {
  const auto menu = widget.property(kPopupMenuProperty).value<QPointer<QObject>>();
  return qobject_cast<TPopupMenu*>(menu.data());
}
