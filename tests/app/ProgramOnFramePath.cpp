// The program as it starts for the user, with its 3D view's frames forced onto one path
// from before its window exists: HELIORA_TEST_FRAME_PATH "opengl" (as on a GPU) or
// "readback"; unset, the driver decides, as in the program itself. For tests of the whole
// process on both paths.
#include <QtGlobal>

#include "app/Program.h"
#include "ui/view/Viewport3D.h"

int main(int, char**) {
  const QString path = qEnvironmentVariable("HELIORA_TEST_FRAME_PATH");
  if (path == QLatin1String("opengl")) {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  } else if (path == QLatin1String("readback")) {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::ReadBack);
  }
  return RunProgram();
}
