#include <QCoreApplication>

#include "SceneTests.h"

// The scene needs no window and no OpenGL.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int failures = 0;
  for (auto run : {RunRotationTests, RunRedrawTests, RunSphereMeshTests, RunDiskMeshTests,
                   RunMeshCountTests, RunMeshFitTests, RunCameraTests, RunLightingTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
