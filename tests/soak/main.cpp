#include <QApplication>

#include "SoakWindows.h"
#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  return RunSoakTests(argc, argv);
}
