#include "PointerCapture.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Sends every wheel event that Qt aims at another widget to the holder instead, in the
// holder's coordinates; from there it goes up through the holder's parents as usual.
class TWheelRedirect : public QObject {
 public:
  QPointer<QWidget> Holder;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Wheel || FRedirecting || !Holder || receiver == Holder) {
      return false;
    }
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    const QPointF local = Holder->mapFromGlobal(wheel.globalPosition());
    QWheelEvent copy(local, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                     wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                     wheel.source(), wheel.pointingDevice());
    FRedirecting = true;
    QApplication::sendEvent(Holder, &copy);
    FRedirecting = false;
    event->setAccepted(copy.isAccepted());
    return true;
  }

 private:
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
