/*
 * Runs the three suites in one QApplication, OR-ing their statuses so a later success cannot hide
 * a failure.
 */
#include <QApplication>

#include "ShownWindow.h"
#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  int status = 0;
  status |= RunPlatformInputTests(argc, argv);
  status |= RunDragTests(argc, argv);
  status |= RunZoomTests(argc, argv);
  return status;
}
