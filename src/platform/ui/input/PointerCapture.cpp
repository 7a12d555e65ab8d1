#include "ui/input/PointerCapture.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Sends every wheel event that Qt aims at another widget to the holder instead, in the
// holder's coordinates, and while not accepted on to the holder's parents, as Qt passes on
// the wheel events of the window system.
class TWheelRedirect : public QObject {
 public:
  QPointer<QWidget> Holder;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Wheel || FRedirecting || !Holder || receiver == Holder) {
      return false;
    }
    FRedirecting = true;
    event->setAccepted(SendUp(static_cast<const QWheelEvent&>(*event)));
    FRedirecting = false;
    return true;
  }

 private:
  bool SendUp(const QWheelEvent& wheel) const {
    for (QWidget* target = Holder; target; target = target->parentWidget()) {
      QWheelEvent copy(target->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(),
                       wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(), wheel.modifiers(),
                       wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
      QApplication::sendEvent(target, &copy);
      if (copy.isAccepted()) return true;
      if (target->isWindow()) break;
    }
    return false;
  }

  bool FRedirecting = false;
};

TWheelRedirect& Redirect() {
  static TWheelRedirect redirect;
  return redirect;
}

}  // namespace

void PointerCapture::Begin(QWidget& holder) {
  if (!Redirect().Holder) qApp->installEventFilter(&Redirect());
  Redirect().Holder = &holder;
}

void PointerCapture::End(QWidget& holder) {
  if (Redirect().Holder != &holder) return;
  Redirect().Holder = nullptr;
  qApp->removeEventFilter(&Redirect());
}

QWidget* PointerCapture::Holder() { return Redirect().Holder; }
