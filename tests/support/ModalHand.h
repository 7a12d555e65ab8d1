#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

// Answers the real modal windows that the program opens, as a user would: from inside the
// modal window's own event loop, once it is shown and active, a hand types into it or
// presses its buttons. Any modal window that no expectation claims, or an expectation that
// no window meets in time, fails the running test and the window is closed, so that a test
// never hangs on a dialog.
namespace ModalHand {

// Runs act on the next modal window of class T once it is the active window.
void Expect(const char* className, std::function<void(QWidget&)> act);
template <class T>
void Expect(std::function<void(T&)> act) {
  Expect(T::staticMetaObject.className(), [act](QWidget& w) { act(static_cast<T&>(w)); });
}

// True once every expected window has been met and answered.
bool AllAnswered();
// Forgets expectations that were never met (each has already failed the test).
void Reset();

// Hands on a file dialog: the file name field has the focus, as the dialog opens it.
void TypeFileNameAndAccept(QFileDialog& dialog, const QString& name);
void PressEscape(QWidget& window);
// Hands on a message box: its default button taken with Return, or clicked with the mouse.
void PressReturn(QWidget& window);
void ClickOk(QMessageBox& box);

}  // namespace ModalHand
