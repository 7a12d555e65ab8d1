#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "Types.h"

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
};

// The context menu of any widget (null: none).
void SetPopupMenuOf(QWidget& widget, TPopupMenu* menu);
TPopupMenu* PopupMenuOf(const QWidget& widget);
