#pragma once

#include <QString>
#include <functional>

class QWidget;

// Tells the user of a failure in a modal message box with an OK button; the program goes on.
// The box belongs to the active window or, when none is active yet (right after a dialog
// has closed), to the window named by SetErrorReportOwner, so that it opens over it.
void ReportError(const QString& message);

// The window that reports belong to while no window is active: the program's main window,
// named by the application object. Null (the default, or once that window is gone): a box
// of its own.
void SetErrorReportOwner(QWidget* window);

// Receives the report in place of the message box while set.
extern std::function<void(const QString& message)> ErrorReportHook;
