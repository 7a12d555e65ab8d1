#include <QApplication>

#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  int status = 0;
  status |= RunSavingTests(argc, argv);
  status |= RunCommandTests(argc, argv);
  status |= RunFullScreenKeyTests(argc, argv);
  status |= RunWindowManagerTests(argc, argv);
  return status;
}
