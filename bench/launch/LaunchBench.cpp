// Launch to first frame on screen: the time from starting a process to the line
// "first frame" that the viewer (its build with the trace added) and the floor programs
// (with HELIORA_TRACE_FIRST_FRAME set) write to stderr once their first frame has reached
// the window. Two floors: the globe floor (the same picture as the viewer's first frame)
// and the bare floor (the least OpenGL window, with the viewer's surface format, whose
// frame only clears). Timed from outside the processes on the wall clock, so process
// creation, library loading, picture decoding, shader building and the window manager's
// part all count. Runs alternate between the programs, so that a load on the machine that
// comes and goes weighs on all alike; one unmeasured run of each first brings their files
// into the page cache. Medians are reported, and the globe floor's peak resident memory
// (VmHWM) one second after its first frame, which the memory figure is measured against.
// With "trace", the viewer and the bare floor are started with HELIORA_TRACE_STARTUP set
// and write the steps of their start ("startup <steady clock, ns> <step>"); each step's
// median time since the process's start is printed, in the order of the viewer's steps.
// With "--earlier PROGRAM", another build of the traced viewer is timed in the same rounds.
// Usage: launch_bench [trace] [runs, default 7] [--earlier PROGRAM]; run it under a screen
// (scripts/headless.sh).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "ProcessFigures.h"
#include "TableRow.h"

namespace {

constexpr int kFirstFrameTimeoutMs = 120000;
constexpr int kSettleMs = 1000;

// Each step's times since the process's start over the runs, in ms.
using TSteps = std::map<QString, std::vector<double>>;

struct TLaunch {
  double Ms = 0;
  double PeakKib = 0;
};

long long SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The lines "startup <ns> <step> [detail]" among what the process said, each step's first.
void AddSteps(const QByteArray& said, long long startNs, TSteps& steps) {
  std::map<QString, double> seen;
  for (const QByteArray& line : said.split('\n')) {
    const int at = line.indexOf("startup ");
    if (at < 0) continue;
    const QString text = QString::fromUtf8(line.mid(at + 8)).trimmed();
    const int space = text.indexOf(' ');
    const double ms = double(text.left(space).toLongLong() - startNs) / 1e6;
    seen.emplace(text.mid(space + 1), ms);
  }
  for (const auto& [step, ms] : seen) steps[step].push_back(ms);
}

// Starts program and waits for its first frame; with steps, the start is traced into them.
TLaunch Launch(const QString& program, const QStringList& arguments = {}, TSteps* steps = nullptr) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HELIORA_TRACE_FIRST_FRAME", "1");
  if (steps) environment.insert("HELIORA_TRACE_STARTUP", "1");
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setReadChannel(QProcess::StandardError);
  QElapsedTimer clock;
  const long long startNs = SteadyNs();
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
  if (steps) {
    // The steps written with the first frame's line may come just after it.
    process.waitForReadyRead(100);
    AddSteps(said + process.readAllStandardError(), startNs, *steps);
  } else {
    QThread::msleep(kSettleMs);
    launch.PeakKib = PeakResidentKib(process.processId());
  }
  process.kill();
  process.waitForFinished();
  return launch;
}

// One line a step, the viewer's steps in the order of their median times.
void PrintSteps(const TSteps& viewer, const TSteps& bare, int runs) {
  std::vector<std::pair<double, QString>> order;
  for (const auto& [step, times] : viewer) order.emplace_back(Median(times), step);
  for (const auto& [step, times] : bare) {
    if (!viewer.count(step)) order.emplace_back(Median(times), step);
  }
  std::sort(order.begin(), order.end());
  std::printf("\nStart-up steps, ms since the process's start (median of %d):\n", runs);
  std::printf("%-60s %10s %10s\n", "step", "viewer", "bare");
  for (const auto& [ms, step] : order) {
    const auto at = [&step](const TSteps& steps) {
      const auto found = steps.find(step);
      return found == steps.end() ? QStringLiteral("–")
                                  : QString::number(Median(found->second), 'f', 1);
    };
    std::printf("%-60s %10s %10s\n", qPrintable(step), qPrintable(at(viewer)),
                qPrintable(at(bare)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  // Another build of the traced viewer (an earlier one, say), timed in the same rounds.
  QString earlier;
  if (const qsizetype at = arguments.indexOf("--earlier"); at >= 0 && at + 1 < arguments.size()) {
    earlier = arguments.takeAt(at + 1);
    arguments.removeAt(at);
  }
  const bool trace = !arguments.isEmpty() && arguments.first() == "trace";
  if (trace) arguments.removeFirst();
  const int runs = arguments.isEmpty() ? 7 : std::max(1, arguments.first().toInt());
  const QString program = QStringLiteral(HELIORA_PROGRAM);
  const QString floor = QStringLiteral(FLOOR_PROGRAM);
  const QStringList bare{QStringLiteral("bare")};
  Launch(floor, bare);
  if (!trace) Launch(floor);
  Launch(program);
  if (!earlier.isEmpty()) Launch(earlier);
  std::vector<double> programMs, floorMs, bareMs, floorKib, earlierMs;
  TSteps programSteps, bareSteps;
  for (int run = 0; run < runs; ++run) {
    const TLaunch b = Launch(floor, bare, trace ? &bareSteps : nullptr);
    const TLaunch f = trace ? TLaunch() : Launch(floor);
    const TLaunch p = Launch(program, {}, trace ? &programSteps : nullptr);
    const TLaunch e = earlier.isEmpty() ? TLaunch() : Launch(earlier);
    bareMs.push_back(b.Ms);
    floorMs.push_back(f.Ms);
    floorKib.push_back(f.PeakKib);
    programMs.push_back(p.Ms);
    earlierMs.push_back(e.Ms);
    std::printf("run %d: bare %.0f ms, floor %.0f ms, viewer %.0f ms, earlier build %.0f ms\n",
                run + 1, b.Ms, f.Ms, p.Ms, e.Ms);
  }
  const double p = Median(programMs), f = Median(floorMs), b = Median(bareMs);
  if (!earlier.isEmpty()) {
    const double e = Median(earlierMs);
    std::printf("earlier build %.1f ms (%.2fx the bare window), this build %.1f ms (%.2fx)\n", e,
                e / b, p, p / b);
  }
  if (trace) {
    PrintSteps(programSteps, bareSteps, runs);
    std::printf("\nviewer %.1f ms, bare %.1f ms: %.2fx\n", p, b, p / b);
    return 0;
  }
  PrintTableRow(QStringLiteral("Launch → first globe frame (median of %1)").arg(runs),
                Milliseconds(p), Milliseconds(f), Ratio(p, f), "≤ 1.25×");
  PrintTableRow(QStringLiteral("Launch → first globe frame, against a window that only clears"),
                Milliseconds(p), "bare " + Milliseconds(b), Ratio(p, b), "≤ 1.3×");
  std::printf("floor-peak-rss-kib %.0f\n", Median(floorKib));
  return 0;
}
