/*
 * Runs the three style test classes in one process and combines their exit statuses, so any
 * failure shows.
 */
#include <QApplication>

#include "BuiltWindows.h"
#include "Suites.h"
#include "WindowManager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  int status = 0;
  status |= RunStyleChoiceTests(argc, argv);
  status |= RunStyleLookupTests(argc, argv);
  status |= RunStyledWindowTests(argc, argv);
  return status;
}
