// Launch to first frame on screen: the time from starting a process to the line
// "first frame" that the viewer (its build with the trace added) and the floor programs
// (with HELIORA_TRACE_FIRST_FRAME set) write to stderr once their first frame has reached
// the window. Two floors: the globe floor (the same picture as the viewer's first frame)
// and the bare floor (an OpenGL window that only clears). Timed from outside the
// processes on the wall clock, so process creation, library loading, picture decoding,
// shader building and the window manager's part all count. Runs alternate between the
// programs, so that a load on the machine that comes and goes weighs on all alike; one
// unmeasured run of each first brings their files into the page cache. Medians are
// reported, and the globe floor's peak resident memory (VmHWM) one second after its first
// frame, which the memory figure is measured against.
// Usage: launch_bench [runs, default 7]; run it under a screen (scripts/headless.sh).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <vector>

#include "ProcessFigures.h"
#include "TableRow.h"

namespace {

constexpr int kFirstFrameTimeoutMs = 120000;
constexpr int kSettleMs = 1000;

struct TLaunch {
  double Ms = 0;
  double PeakKib = 0;
};

TLaunch Launch(const QString& program, const QStringList& arguments = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HELIORA_TRACE_FIRST_FRAME", "1");
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setReadChannel(QProcess::StandardError);
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  QByteArray said;
  while (!said.contains("first frame\n")) {
    if (!process.waitForReadyRead(kFirstFrameTimeoutMs)) {
      qFatal("%s showed no first frame: %s", qPrintable(program), said.constData());
    }
    said += process.readAllStandardError();
  }
  TLaunch launch;
  launch.Ms = double(clock.nsecsElapsed()) / 1e6;
  QThread::msleep(kSettleMs);
  launch.PeakKib = PeakResidentKib(process.processId());
  process.kill();
  process.waitForFinished();
  return launch;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
  const QString program = QStringLiteral(HELIORA_PROGRAM);
  const QString floor = QStringLiteral(FLOOR_PROGRAM);
  const QStringList bare{QStringLiteral("bare")};
  Launch(floor, bare);
  Launch(floor);
  Launch(program);
  std::vector<double> programMs, floorMs, bareMs, floorKib;
  for (int run = 0; run < runs; ++run) {
    const TLaunch b = Launch(floor, bare);
    const TLaunch f = Launch(floor);
    const TLaunch p = Launch(program);
    bareMs.push_back(b.Ms);
    floorMs.push_back(f.Ms);
    floorKib.push_back(f.PeakKib);
    programMs.push_back(p.Ms);
    std::printf("run %d: bare %.0f ms, floor %.0f ms, viewer %.0f ms\n", run + 1, b.Ms, f.Ms, p.Ms);
  }
  const double p = Median(programMs), f = Median(floorMs), b = Median(bareMs);
  PrintTableRow(QStringLiteral("Launch → first globe frame (median of %1)").arg(runs),
                Milliseconds(p), Milliseconds(f), Ratio(p, f), "≤ 1.25×");
  PrintTableRow(QStringLiteral("Launch → first globe frame, against a window that only clears"),
                Milliseconds(p), "bare " + Milliseconds(b), Ratio(p, b), "≤ 1.3×");
  std::printf("floor-peak-rss-kib %.0f\n", Median(floorKib));
  return 0;
}
