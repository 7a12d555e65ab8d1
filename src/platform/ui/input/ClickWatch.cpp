/*
 * Runs a handler when the left button is pressed and released inside a widget, through an event
 * filter made as a child of that widget. The filter consumes nothing, so the widget still handles
 * the same events itself. The widget's child list is the only record of its watches: AnswersClicks
 * and Click search it, and the watches go when the widget goes.
 */
#include "ui/input/ClickWatch.h"

#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace {

class TClickWatch : public QObject {
 public:
  TClickWatch(QWidget& widget, TNotifyEvent onClick)
      : QObject(&widget), FWidget(widget), FOnClick(std::move(onClick)) {
    widget.installEventFilter(this);
  }

  void Click() {
    if (FOnClick) FOnClick(&FWidget);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &FWidget) return false;
    // Qt gives the second press of a quick double click as a double-click event.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      // Another button's press overwrites the flag: left down, right down, left up gives no click.
      FPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = FPressed && mouse->button() == Qt::LeftButton &&
                         FWidget.rect().contains(mouse->position().toPoint());
      FPressed = false;
      if (click) Click();
    }
    return false;
  }

 private:
  QWidget& FWidget;
  TNotifyEvent FOnClick;
  bool FPressed = false;
};

std::vector<TClickWatch*> WatchesOf(const QWidget& widget) {
  std::vector<TClickWatch*> watches;
  for (QObject* child : widget.children()) {
    // The class has no Q_OBJECT, so qobject_cast could not pick it out.
    if (auto* watch = dynamic_cast<TClickWatch*>(child)) watches.push_back(watch);
  }
  return watches;
}

}  // namespace

void WatchClicks(QWidget& widget, TNotifyEvent onClick) {
  // A second call adds a second watch, and both handlers run.
  new TClickWatch(widget, std::move(onClick));
}

bool AnswersClicks(const QWidget& widget) { return !WatchesOf(widget).empty(); }

void Click(QWidget& widget) {
  for (TClickWatch* watch : WatchesOf(widget)) watch->Click();
}
