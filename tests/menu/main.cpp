#include <QApplication>

#include "Suites.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int status = 0;
  status |= RunSavingTests(argc, argv);
  status |= RunCommandTests(argc, argv);
  status |= RunFullScreenKeyTests(argc, argv);
  return status;
}
