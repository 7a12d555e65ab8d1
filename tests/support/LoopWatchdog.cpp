#include "LoopWatchdog.h"

#include <QTimer>

bool EndsWithin(int limitMs, const std::function<void()>& run, const std::function<void()>& stop) {
  bool stopped = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    stopped = true;
    stop();
  });
  watchdog.start(limitMs);
  run();
  return !stopped;
}
