#include "ui/commands/Menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {
constexpr const char* kPopupMenuProperty = "helioraPopupMenu";
}

TPopupMenu::TPopupMenu(QObject* owner) : QObject(owner) {}

TPopupMenu::~TPopupMenu() = default;

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  for (QObject* child : children()) {
    if (auto* item = qobject_cast<TMenuItem*>(child)) items.push_back(item);
  }
  return items;
}

namespace {
// The item's action shows its mark but never flips it: the item's OnClick decides. The
// command is queued: it runs once the menu's own key or mouse handler has returned, never
// inside it, so a modal dialog it opens runs its loop from a clean stack.
QAction* AddAction(QMenu& menu, TMenuItem& item) {
  QAction* action = menu.addAction(item.Text());
  action->setCheckable(item.IsChecked());
  action->setChecked(item.IsChecked());
  QObject::connect(
      action, &QAction::triggered, &item,
      [&item] {
        if (item.AutoCheck) item.SetIsChecked(!item.IsChecked());
        if (item.OnClick) item.OnClick(&item);
      },
      Qt::QueuedConnection);
  return action;
}
}  // namespace

void TPopupMenu::Popup(const QPoint& screenPos, QWidget& over) {
  if (!FMenu) FMenu = std::make_unique<QMenu>();
  FMenu->close();
  // The marks may have changed since the last opening: the actions are made anew.
  FMenu->clear();
  for (TMenuItem* item : Items()) AddAction(*FMenu, *item);
  // Asked each time: the window's native window may have been made anew since.
  FMenu->winId();
  FMenu->windowHandle()->setTransientParent(over.window()->windowHandle());
  FMenu->popup(screenPos);
  emit Opened();
}

QMenu* TPopupMenu::OpenMenu() const { return FMenu && FMenu->isVisible() ? FMenu.get() : nullptr; }

bool IsContextMenuKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu) {
  widget.setProperty(kPopupMenuProperty, QVariant::fromValue(QPointer<QObject>(menu)));
}

TPopupMenu* PopupMenuOf(const QWidget& widget) {
  const auto menu = widget.property(kPopupMenuProperty).value<QPointer<QObject>>();
  return qobject_cast<TPopupMenu*>(menu.data());
}
