#include <QApplication>

#include "BuiltWindows.h"
#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  int status = 0;
  status |= RunCatalogueTests(argc, argv);
  status |= RunMainWindowTests(argc, argv);
  status |= RunSelectBodyTests(argc, argv);
  status |= RunStartUpTests(argc, argv);
  status |= RunKeyboardTests(argc, argv);
  return status;
}
