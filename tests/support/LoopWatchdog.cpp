#include "LoopWatchdog.h"

#include <QCoreApplication>
#include <QTimer>

bool EndsWithin(int limitMs, const std::function<void()>& run, const std::function<void()>& stop) {
  bool stopped = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    stopped = true;
    stop();
    // Should the program's own way of ending the loop be at fault, the loop is ended
    // under it.
    QCoreApplication::exit(1);
  });
  watchdog.start(limitMs);
  run();
  return !stopped;
}
