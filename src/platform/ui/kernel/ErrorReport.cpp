/*
 * Hands an error message to the hook if one is set, otherwise to a message box that blocks the
 * caller until closed.
 */
#include "ui/kernel/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// Turns null when the window is destroyed.
QPointer<QWidget> OwnerWhileNoneIsActive;

}  // namespace

std::function<void(const QString& message)> ErrorReportHook;

void SetErrorReportOwner(QWidget* window) { OwnerWhileNoneIsActive = window; }

void ReportError(const QString& message) {
  if (ErrorReportHook) {
    ErrorReportHook(message);
    return;
  }
  QWidget* owner = QApplication::activeWindow();
  if (!owner) owner = OwnerWhileNoneIsActive;
  QMessageBox::critical(owner, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
}
