#include <QApplication>
#include <QTemporaryDir>

#include "SoakWindows.h"
#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  // The real save dialogs of the soak keep Qt's settings in a folder of this run's own.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  WaitForWindowManager();
  return RunSoakTests(argc, argv);
}
