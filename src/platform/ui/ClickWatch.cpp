#include "ui/ClickWatch.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class TClickWatch : public QObject {
 public:
  TClickWatch(QWidget& widget, TNotifyEvent onClick)
      : QObject(&widget), FWidget(widget), FOnClick(std::move(onClick)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &FWidget) return false;
    // Qt gives the second press of a quick double click as a double-click event.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      FPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = FPressed && mouse->button() == Qt::LeftButton &&
                         FWidget.rect().contains(mouse->position().toPoint());
      FPressed = false;
      if (click && FOnClick) FOnClick(&FWidget);
    }
    return false;
  }

 private:
  QWidget& FWidget;
  TNotifyEvent FOnClick;
  bool FPressed = false;
};

}  // namespace

void WatchClicks(QWidget& widget, TNotifyEvent onClick) {
  new TClickWatch(widget, std::move(onClick));
}
