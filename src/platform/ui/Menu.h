#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "Types.h"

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
  using QObject::QObject;

  std::vector<TMenuItem*> Items() const;

  // Opens the menu at a point in global screen pixels and returns at once. Choosing an item
  // runs its OnClick once; closing the menu without a choice runs nothing.
  void Popup(const QPoint& screenPos);

  // The menu on screen while it is open, else null; lets a caller choose or close it.
  QMenu* OpenMenu() const;

 signals:
  void Opened();

 private:
  QPointer<QMenu> FOpenMenu;
};

// The context menu of any widget (null: none).
void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu);
TPopupMenu* PopupMenuOf(const QWidget& widget);
