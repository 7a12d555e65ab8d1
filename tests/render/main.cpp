#include <QApplication>

#include "RenderTests.h"

// Real frames on the headless screen's OpenGL (Mesa's llvmpipe under Xvfb).
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  for (auto run : {RunGlobeRenderTests, RunRingRenderTests, RunViewTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
