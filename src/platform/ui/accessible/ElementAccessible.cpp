#include "ui/accessible/ElementAccessible.h"

#include <QWidget>

#include "ui/accessible/Reading.h"
#include "ui/commands/Menu.h"

TElementAccessible::TElementAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

int TElementAccessible::childCount() const {
  return static_cast<int>(ReadChildrenOf(*widget()).size());
}

QAccessibleInterface* TElementAccessible::child(int index) const {
  const QList<QWidget*> children = ReadChildrenOf(*widget());
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int TElementAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  return static_cast<int>(
      ReadChildrenOf(*widget()).indexOf(qobject_cast<QWidget*>(child->object())));
}

QAccessible::State TElementAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.hasPopup = PopupMenuOf(*widget()) != nullptr;
  return state;
}

QStringList TElementAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (PopupMenuOf(*widget())) names << showMenuAction();
  return names;
}

// The menu opens in the middle of the element, as a right click there opens it.
void TElementAccessible::doAction(const QString& actionName) {
  TPopupMenu* menu = PopupMenuOf(*widget());
  if (actionName == showMenuAction() && menu) {
    menu->Popup(widget()->mapToGlobal(widget()->rect().center()), *widget());
    return;
  }
  QAccessibleWidget::doAction(actionName);
}
