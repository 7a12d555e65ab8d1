#include "ui/kernel/StartupTrace.h"

#include <chrono>

// Off by default: only info and debug lines are written, and those only when asked for.
Q_LOGGING_CATEGORY(StartupSteps, "heliora.startup", QtWarningMsg)

void TraceStartup(const char* step, const QString& detail) {
  if (!StartupSteps().isInfoEnabled()) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  qCInfo(StartupSteps).noquote() << "startup" << ns << step << detail;
}
