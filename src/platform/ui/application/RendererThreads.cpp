#include "ui/application/RendererThreads.h"

#include <QtGlobal>

void LimitSoftwareRendererThreads() {
  if (!qEnvironmentVariableIsSet("LP_NUM_THREADS")) qputenv("LP_NUM_THREADS", "2");
}
