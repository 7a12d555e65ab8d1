// Benchmarks of the viewer's real main window, one per process so that each starts
// fresh:  app_bench switch | idle | memory FLOOR_PEAK_KIB | revisit
//          | unseen DESKTOP [opengl]
// Run it under a screen (scripts/headless.sh); each prints rows of the summary table.
#include <QByteArray>
#include <QString>
#include <cstdio>

#include "Benches.h"

int main(int argc, char** argv) {
  const QByteArray bench = argc > 1 ? argv[1] : "";
  if (bench == "switch") {
    SwitchBench();
  } else if (bench == "idle") {
    IdleBench();
  } else if (bench == "revisit") {
    RevisitBench();
  } else if (bench == "memory") {
    MemoryBench(argc > 2 ? QByteArray(argv[2]).toDouble() : 0);
  } else if (bench == "unseen" && argc > 2) {
    UnseenBench(QString::fromLocal8Bit(argv[2]), argc > 3 && QByteArray(argv[3]) == "opengl");
  } else {
    std::fprintf(stderr,
                 "usage: app_bench switch | idle | memory FLOOR_PEAK_KIB | revisit"
                 " | unseen DESKTOP [opengl]\n");
    return 2;
  }
  return 0;
}
