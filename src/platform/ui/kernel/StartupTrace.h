#pragma once

#include <QLoggingCategory>

// The steps of start-up, as lines "startup <steady clock, ns> <step>" on the info level of
// the logging category "heliora.startup", which is off unless enabled (Qt's logging
// rules): a watcher outside the process subtracts its own clock's reading at the process's
// start. The steady clock is the system's monotonic clock, shared by every process.
Q_DECLARE_LOGGING_CATEGORY(StartupSteps)

// Writes the step when the category is on; costs one test when it is off.
void TraceStartup(const char* step, const QString& detail = {});
