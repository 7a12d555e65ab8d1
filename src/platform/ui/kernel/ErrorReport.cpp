#include "ui/kernel/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/application/Application.h"
#include "ui/application/Form.h"

std::function<void(const QString& message)> ErrorReportHook;

void ReportError(const QString& message) {
  if (ErrorReportHook) {
    ErrorReportHook(message);
    return;
  }
  // Right after a dialog has closed, no window may be active yet: the box then belongs to
  // the main window, so that it opens over it.
  QWidget* owner = QApplication::activeWindow();
  if (!owner) owner = Application->MainForm();
  QMessageBox::critical(owner, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
}
