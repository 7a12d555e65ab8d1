/*
 * Answers modal windows from a timer, because the code that opens one is blocked until the window
 * closes. A test calls Expect before the step that opens the window; the watch then compares the
 * active modal window with the front of its queue and runs the stored action on it. Unexpected or
 * overdue windows fail the test and are asked to close, so that the blocked code can go on.
 */
#include "ModalHand.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

// How long a modal window may take to appear and become active before the test fails.
constexpr int kPatienceMs = 20000;

struct TExpectation {
  QByteArray ClassName;
  std::function<void(QWidget&)> Act;
};

// Watches the active modal window from inside every event loop, nested ones included; once
// started it runs for the rest of the program and refuses any modal window not expected.
class TWatch : public QObject {
 public:
  // Answered strictly in order: only the front entry is compared with the window.
  std::deque<TExpectation> Pending;

  TWatch() {
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, &TWatch::Look);
  }

  void Start() {
    // Only the first entry starts the clock. Adding more does not extend the wait for the front
    // one.
    if (Pending.size() == 1) FDeadline = QDeadlineTimer(kPatienceMs);
    if (!FTimer.isActive()) FTimer.start();
  }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (Pending.empty()) {
      if (modal) Refuse(*modal, "a modal window that no step expected");
      return;
    }
    if (modal && modal->isVisible() && modal->isActiveWindow() &&
        modal->inherits(Pending.front().ClassName.constData())) {
      // Taken off the queue before it acts, so an Expect made by the action itself finds the queue
      // without this entry.
      TExpectation next = std::move(Pending.front());
      Pending.pop_front();
      // Gives the next entry its full time, counted from before this action runs.
      FDeadline = QDeadlineTimer(kPatienceMs);
      next.Act(*modal);
      return;
    }
    if (!FDeadline.hasExpired()) return;
    const QByteArray wanted = Pending.front().ClassName;
    // The later entries are dropped too, so one missing window does not bring a series of
    // timeouts.
    Pending.clear();
    if (modal) {
      Refuse(*modal, "a modal window that never became active, or not the one expected: " + wanted);
    } else {
      QTest::qFail("no modal window " + wanted + " appeared", __FILE__, __LINE__);
    }
  }

  static void Refuse(QWidget& modal, const QByteArray& what) {
    // qFail records the failure but does not leave the function, so the window is still closed.
    QTest::qFail(what + " (" + modal.metaObject()->className() + ")", __FILE__, __LINE__);
    modal.close();
  }

  QTimer FTimer;
  QDeadlineTimer FDeadline;
};

TWatch& Watch() {
  // Never deleted, so no timer is destroyed after the application object at exit.
  static auto* watch = new TWatch();
  return *watch;
}

}  // namespace

void ModalHand::Expect(const char* className, std::function<void(QWidget&)> act) {
  Watch().Pending.push_back({className, std::move(act)});
  Watch().Start();
}

bool ModalHand::AllAnswered() { return Watch().Pending.empty(); }

// The timer keeps running, so a window that appears afterwards is refused.
void ModalHand::Reset() { Watch().Pending.clear(); }

void ModalHand::TypeFileNameAndAccept(QFileDialog& dialog, const QString& name) {
  QWidget* field = dialog.focusWidget();
  QVERIFY2(qobject_cast<QLineEdit*>(field), "the file name field should have the focus");
  // Selects the name already in the field so that typing replaces it.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, name);
  QTest::keyClick(field, Qt::Key_Return);
}

void ModalHand::PressEscape(QWidget& window) {
  QWidget* focus = window.focusWidget();
  // Without a focus widget the key goes to the window itself.
  QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
}

void ModalHand::PressReturn(QWidget& window) {
  QWidget* focus = window.focusWidget();
  QTest::keyClick(focus ? focus : &window, Qt::Key_Return);
}

void ModalHand::ClickOk(QMessageBox& box) {
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  QVERIFY2(ok, "the message box should have an OK button");
  QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
}
