#include "WindowManager.h"

#include <QProcess>
#include <QTest>

void WaitForWindowManager() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    QProcess probe;
    probe.start("xprop", {"-root", "_OB_THEME"});
    probe.waitForFinished();
    if (probe.readAllStandardOutput().contains('=')) return;
    QTest::qWait(25);
  }
}
