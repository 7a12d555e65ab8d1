// The viewer measured as its user meets it, from outside its process: input sent through
// the display server (XTest) and frames seen as the server's damage reports of its window.
// Usage: input_bench clicks [PROGRAM...]
//        input_bench motion [RUNS, default 3] [PROGRAM...]
//        input_bench start [RUNS, default 3] [PROGRAM...]
// with the viewer's traced build by default; several programs are measured alternately,
// so that two builds can be compared on a shared machine. Run it under a screen
// (scripts/headless.sh), at display scale 1; hold the whole session to two cores with
// `taskset -c 0,1` to measure there.
#include <sched.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "Benches.h"

int CoresHeld() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  const QString what = arguments.isEmpty() ? QString() : arguments.takeFirst();
  int runs = 3;
  if ((what == "motion" || what == "start") && !arguments.isEmpty() &&
      arguments.first().toInt() > 0) {
    runs = arguments.takeFirst().toInt();
  }
  if (arguments.isEmpty()) arguments << QStringLiteral(HELIORA_PROGRAM);
  if (what == "clicks") return ClickBench(arguments);
  if (what == "motion") return MotionBench(runs, arguments);
  if (what == "start") return StartBench(runs, arguments);
  std::fprintf(stderr, "usage: input_bench clicks|motion|start [runs] [program...]\n");
  return 2;
}
