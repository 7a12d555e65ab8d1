/*
 * Caps LP_NUM_THREADS at 2 until the driver is known, sparing a user's value.
 */
#include "ui/application/RendererThreads.h"

#include <QtGlobal>

#include "ui/view/DriverKnown.h"

void LimitSoftwareRendererThreads() {
  if (qEnvironmentVariableIsSet("LP_NUM_THREADS")) return;
  qputenv("LP_NUM_THREADS", "2");
  WhenDriverKnown([](bool) { qunsetenv("LP_NUM_THREADS"); });
}
