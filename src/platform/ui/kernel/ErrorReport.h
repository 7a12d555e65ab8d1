#pragma once

#include <QString>
#include <functional>

// Tells the user of a failure in a modal message box with an OK button; the program goes on.
void ReportError(const QString& message);

// Receives the report in place of the message box while set.
extern std::function<void(const QString& message)> ErrorReportHook;
