// The cost of the default view left on screen: the viewer spinning its globe (the camera
// approach over, the pictures decoded ahead) against the floor program spinning its globe
// with a whole frame drawn at every tick. Both are watched from outside: their processor
// time (every thread, the OpenGL driver's included) from /proc, and their frames from the
// "frame" lines that the viewer's traced build and the floor write for each frame that
// reaches the window. Runs alternate between the programs, so that a load that comes and
// goes weighs on both alike; medians are reported. The viewer is also watched spinning
// with its window minimised (by xdotool, as a user's desktop does it), where nobody sees a
// frame and none should cost anything; showing Saturn and Uranus, whose rings lie over and
// behind the globe; and with its frames drawn into an OpenGL widget, the way they reach the
// window on a GPU, which costs more on a software rasteriser.
// Usage: spin_bench [runs, default 3] [viewer program, default the traced build] [bodies]
// with "bodies" only the default view, Saturn and Uranus are watched (for a second screen
// size); run it under a screen (scripts/headless.sh).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ProcessFigures.h"
#include "TableRow.h"

namespace {

constexpr int kFirstFrameTimeoutMs = 120000;
constexpr int kMeasureMs = 10000;
// The viewer's camera approach (3 s) and its decoding ahead are over by then.
constexpr int kViewerSettleMs = 15000;
constexpr int kFloorSettleMs = 3000;

struct TSpin {
  double ProcessorMsPerFrame = 0;
  double FramesPerSecond = 0;
  double ProcessorSecondsPer10s = 0;
};

// Frames written since the last call.
int NewFrames(QProcess& process, const QString& program) {
  const QByteArray said = process.readAllStandardError();
  if (process.state() != QProcess::Running)
    qFatal("%s ended: %s", qPrintable(program), said.data());
  return int(said.count("frame\n"));
}

QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return process.readAllStandardOutput();
}

// Minimises the process's window through the window manager, as a taskbar does.
void Minimise(qint64 pid) {
  const QByteArray windows =
      Run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(pid)});
  if (windows.trimmed().isEmpty()) qFatal("no window of process %lld to minimise", pid);
  for (const QByteArray& window : windows.trimmed().split('\n')) {
    Run("xdotool", {"windowminimize", "--sync", QString::fromLatin1(window)});
  }
}

enum class TWindow { Shown, Minimised };

enum class TDelivery { AsTheDriverSuits, OpenGL };

TSpin Spin(const QString& program, int settleMs, const QStringList& arguments = {},
           TWindow window = TWindow::Shown, int body = -1,
           TDelivery delivery = TDelivery::AsTheDriverSuits) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HELIORA_TRACE_FIRST_FRAME", "1");
  environment.insert("HELIORA_TRACE_FRAMES", "1");
  if (body >= 0) environment.insert("HELIORA_TRACE_BODY", QString::number(body));
  if (delivery == TDelivery::OpenGL) environment.insert("HELIORA_TRACE_FRAME_DELIVERY", "opengl");
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setReadChannel(QProcess::StandardError);
  process.start(program, arguments);
  if (!process.waitForReadyRead(kFirstFrameTimeoutMs))
    qFatal("%s showed no frame", qPrintable(program));
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < settleMs) process.waitForReadyRead(100);
  if (window == TWindow::Minimised) {
    Minimise(process.processId());
    clock.restart();
    while (clock.elapsed() < 1000) process.waitForReadyRead(100);
  }
  NewFrames(process, program);
  const double startMs = ProcessorMs(process.processId());
  clock.restart();
  int frames = 0;
  while (clock.elapsed() < kMeasureMs) {
    process.waitForReadyRead(int(std::max<qint64>(1, kMeasureMs - clock.elapsed())));
    frames += NewFrames(process, program);
  }
  const double usedMs = ProcessorMs(process.processId()) - startMs;
  const double seconds = double(clock.elapsed()) / 1000;
  process.kill();
  process.waitForFinished();
  TSpin spin;
  spin.ProcessorMsPerFrame = usedMs / std::max(1, frames);
  spin.FramesPerSecond = frames / seconds;
  spin.ProcessorSecondsPer10s = usedMs / seconds / 100;
  return spin;
}

constexpr int kSaturn = 5;
constexpr int kUranus = 6;

void PrintSpinRows(const QString& view, const std::vector<TSpin>& viewer,
                   const std::vector<TSpin>& floor) {
  const auto median = [](const std::vector<TSpin>& spins, double TSpin::*figure) {
    std::vector<double> values;
    for (const TSpin& spin : spins) values.push_back(spin.*figure);
    return Median(values);
  };
  const bool withFloor = !floor.empty();
  const auto floorFigure = [&](double TSpin::*figure, const QString& text) {
    return withFloor ? text.arg(median(floor, figure), 0, 'f', 1) : QStringLiteral("–");
  };
  const auto ratio = [&](double TSpin::*figure) {
    return withFloor ? Ratio(median(viewer, figure), median(floor, figure)) : QStringLiteral("–");
  };
  const double refresh = QGuiApplication::primaryScreen()->refreshRate();
  PrintTableRow(QStringLiteral("%1: processor time per displayed frame (median of %2)")
                    .arg(view)
                    .arg(viewer.size()),
                QStringLiteral("%1 ms").arg(median(viewer, &TSpin::ProcessorMsPerFrame), 0, 'f', 1),
                floorFigure(&TSpin::ProcessorMsPerFrame, "%1 ms"),
                ratio(&TSpin::ProcessorMsPerFrame), "≤ 16 ms");
  PrintTableRow(QStringLiteral("%1: frames per second").arg(view),
                QStringLiteral("%1 /s").arg(median(viewer, &TSpin::FramesPerSecond), 0, 'f', 1),
                floorFigure(&TSpin::FramesPerSecond, "%1 /s"), ratio(&TSpin::FramesPerSecond),
                QStringLiteral("≥ 30 /s, ≤ display refresh, %1 /s").arg(refresh, 0, 'f', 0));
  PrintTableRow(
      QStringLiteral("%1: processor seconds per 10 s").arg(view),
      QStringLiteral("%1 s").arg(median(viewer, &TSpin::ProcessorSecondsPer10s), 0, 'f', 1),
      floorFigure(&TSpin::ProcessorSecondsPer10s, "%1 s"), ratio(&TSpin::ProcessorSecondsPer10s),
      "≤ 5 s");
}

void PrintRun(int run, const char* what, const TSpin& spin) {
  std::printf("run %d: %s %.1f ms a frame, %.1f frames/s, %.2f CPU-s per 10 s\n", run, what,
              spin.ProcessorMsPerFrame, spin.FramesPerSecond, spin.ProcessorSecondsPer10s);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
  const QString viewer = argc > 2 && argv[2][0] != '\0' ? QString::fromLocal8Bit(argv[2])
                                                        : QStringLiteral(HELIORA_PROGRAM);
  const bool bodiesOnly = argc > 3 && QByteArray(argv[3]) == "bodies";
  const QString floor = QStringLiteral(FLOOR_PROGRAM);
  const QStringList spin{QStringLiteral("spin")};
  const QSize screen = QGuiApplication::primaryScreen()->size() *
                       QGuiApplication::primaryScreen()->devicePixelRatio();
  std::vector<TSpin> viewerSpins, floorSpins, saturnSpins, uranusSpins, openGLSpins;
  std::vector<double> minimisedLoad;
  for (int run = 1; run <= runs; ++run) {
    if (!bodiesOnly) {
      floorSpins.push_back(Spin(floor, kFloorSettleMs, spin));
      PrintRun(run, "floor", floorSpins.back());
    }
    viewerSpins.push_back(Spin(viewer, kViewerSettleMs));
    PrintRun(run, "viewer", viewerSpins.back());
    saturnSpins.push_back(Spin(viewer, kViewerSettleMs, {}, TWindow::Shown, kSaturn));
    PrintRun(run, "viewer showing Saturn", saturnSpins.back());
    uranusSpins.push_back(Spin(viewer, kViewerSettleMs, {}, TWindow::Shown, kUranus));
    PrintRun(run, "viewer showing Uranus", uranusSpins.back());
    if (bodiesOnly) continue;
    openGLSpins.push_back(Spin(viewer, kViewerSettleMs, {}, TWindow::Shown, -1, TDelivery::OpenGL));
    PrintRun(run, "viewer through an OpenGL widget", openGLSpins.back());
    const TSpin m = Spin(viewer, kViewerSettleMs, {}, TWindow::Minimised);
    PrintRun(run, "viewer minimised", m);
    minimisedLoad.push_back(m.ProcessorSecondsPer10s);
  }
  const QString size = QStringLiteral("%1 × %2").arg(screen.width()).arg(screen.height());
  PrintSpinRows(QStringLiteral("Spinning default view, %1").arg(size), viewerSpins, floorSpins);
  PrintSpinRows(QStringLiteral("Spinning Saturn at distance 15, %1").arg(size), saturnSpins, {});
  PrintSpinRows(QStringLiteral("Spinning Uranus at distance 15, %1").arg(size), uranusSpins, {});
  if (bodiesOnly) return 0;
  PrintSpinRows(QStringLiteral("Spinning default view through the OpenGL widget (the GPU's "
                               "path) on llvmpipe, %1")
                    .arg(size),
                openGLSpins, {});
  PrintTableRow("Spinning default view, window minimised: processor seconds per 10 s",
                QStringLiteral("%1 s").arg(Median(minimisedLoad), 0, 'f', 2), "–", "–", "≤ 0.1 s");
  return 0;
}
