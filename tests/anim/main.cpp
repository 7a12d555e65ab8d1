/*
 * Runs every suite even after a failure; OR-ing the statuses keeps the result nonzero if one
 * failed.
 */
#include <QCoreApplication>

#include "Suites.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int status = 0;
  status |= RunClockTest(argc, argv);
  status |= RunFloatAnimationTest(argc, argv);
  status |= RunAnimateFloatTest(argc, argv);
  status |= RunSceneAnimationTest(argc, argv);
  return status;
}
