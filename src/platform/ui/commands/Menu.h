#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "ui/kernel/Types.h"

class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

// An item of a context menu. Its check mark is the state of whatever it switches.
class TMenuItem : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const QString& Text() const { return FText; }
  void SetText(const QString& text) { FText = text; }

  bool IsChecked() const { return FIsChecked; }
  void SetIsChecked(bool checked) { FIsChecked = checked; }

  // Whether choosing the item flips its check mark by itself; when off, OnClick does.
  bool AutoCheck = false;
  TNotifyEvent OnClick;

 private:
  QString FText;
  bool FIsChecked = false;
};

// A context menu; its items are its child items, top to bottom in creation order.
class TPopupMenu : public QObject {
  Q_OBJECT

 public:
  explicit TPopupMenu(QObject* owner = nullptr);
  ~TPopupMenu() override;

  std::vector<TMenuItem*> Items() const;

  // Opens the menu for the element over, at a point in global screen pixels, and returns
  // at once. The menu is a popup of over's window, which window systems that place
  // popups themselves (Wayland) put it against. Choosing an item runs its OnClick once,
  // from the event loop after the menu has finished handling the click or key, so that a
  // command may run a modal dialog of its own; closing the menu without a choice runs
  // nothing.
  void Popup(const QPoint& screenPos, QWidget& over);

  // The menu on screen while it is open, else null; lets a caller choose or close it.
  QMenu* OpenMenu() const;

 signals:
  void Opened();

 private:
  // One menu on screen for the whole life of the popup menu: Qt's menu goes on using itself
  // after it has hidden and sent its choice, so it is never destroyed while in use.
  std::unique_ptr<QMenu> FMenu;
};

// Whether a key opens the focused element's context menu: the Menu key, or Shift+F10.
bool IsContextMenuKey(const QKeyEvent& event);

// The context menu of any widget (null: none).
void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu);
TPopupMenu* PopupMenuOf(const QWidget& widget);
