#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(const QString& message)> ErrorReportHook;

void ReportError(const QString& message) {
  if (ErrorReportHook) {
    ErrorReportHook(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        message, QMessageBox::Ok);
}
