// Wall-clock time of one 1920 x 1080 frame of globe and ring as the 3D view draws it
// while the globe spins (4-sample off-screen scene, resolve, the 3840 x 2160 background
// laid under it, read back into the view's picture, all cut to what the globe and ring
// cover), against a bare draw of the same two meshes with the same textures over the
// whole frame: 4 samples, resolved, nothing else (and, for comparison, single-sample);
// frames while the view turns about a ringed globe against the same frames of the globe
// alone (processor time, all threads'); and the frames that a shown view draws in 10 s
// while nothing changes.
//
// The three draws take turns within each iteration, so that a load on the machine that
// comes and goes weighs on all of them alike; each ends with glFinish and is timed on
// the wall clock, since the driver's threads do the work. Medians are reported.
// Run it under a screen: scripts/headless.sh build/bench/render/render_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "BenchScene.h"
#include "TableRow.h"
#include "render/frame/SceneRenderer.h"
#include "render/frame/ViewRenderer.h"
#include "render/target/OffscreenTarget.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr int kIterations = 21;
constexpr int kStillMs = 10000;
const QSize kFrameSize(1920, 1080);

// An OpenGL 3.3 core context current on an off-screen surface, with the scene.
struct TBenchGL {
  TBenchGL() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    Context.setFormat(format);
    Surface.setFormat(format);
    Surface.create();
    if (!Context.create() || !Context.makeCurrent(&Surface)) qFatal("no OpenGL 3.3 context");
  }
  QOpenGLExtraFunctions& GL() { return *Context.extraFunctions(); }

  QOffscreenSurface Surface;
  QOpenGLContext Context;
  TScene3D Root;
  TBenchScene Scene{Root};
};

// Made in main, while the application lives.
TBenchGL* GBench = nullptr;

TBenchGL& Bench() {
  GBench->Context.makeCurrent(&GBench->Surface);
  return *GBench;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Milliseconds of one draw, finished.
double Timed(const std::function<void()>& draw) {
  QElapsedTimer timer;
  timer.start();
  draw();
  Bench().GL().glFinish();
  return double(timer.nsecsElapsed()) / 1e6;
}

struct TFrameDraws {
  explicit TFrameDraws(TBenchGL& bench) : Bench(bench) {}

  TBenchGL& Bench;
  TSceneRenderer Bare;
  TOffscreenTarget Multisampled;
  QOpenGLFramebufferObject Single{kFrameSize, QOpenGLFramebufferObject::Depth};
  QOpenGLFramebufferObject Window{kFrameSize};  // where the bare draws are resolved
  TViewRenderer View;
  QImage ViewPicture;

  void BareMultisampled() {
    Multisampled.Begin(kFrameSize, claNull);
    Bare.Draw(Bench.Root, Bench.Scene.Camera, kFrameSize);
    Multisampled.ResolveInto(Window.handle());
  }
  void BareSingle() {
    Single.bind();
    Bench.GL().glViewport(0, 0, kFrameSize.width(), kFrameSize.height());
    Bench.GL().glClearColor(0, 0, 0, 0);
    Bench.GL().glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Bare.Draw(Bench.Root, Bench.Scene.Camera, kFrameSize);
  }
  // The spin's turn between two frames at 60 frames a second.
  void Frame() {
    TSphere& globe = *Bench.Scene.Sphere;
    globe.RotationAngle.SetY(globe.RotationAngle.Y() - 0.05f);
    View.UpdateFrame(Bench.Root, Bench.Scene.Camera, claNull, kFrameSize, ViewPicture);
  }
};

void Frames(benchmark::State& state) {
  TFrameDraws draws(Bench());
  draws.View.SetBackground(TPictureHandle(BenchBackground()));
  // The first draws upload meshes and textures.
  Timed([&] { draws.BareMultisampled(); });
  Timed([&] { draws.Frame(); });
  std::vector<double> bare4, bare1, frame;
  while (state.KeepRunning()) {
    bare4.push_back(Timed([&] { draws.BareMultisampled(); }));
    bare1.push_back(Timed([&] { draws.BareSingle(); }));
    frame.push_back(Timed([&] { draws.Frame(); }));
  }
  const double b4 = Median(bare4), b1 = Median(bare1), f = Median(frame);
  state.counters["bare_4x_ms"] = b4;
  state.counters["bare_1x_ms"] = b1;
  state.counters["frame_ms"] = f;
  state.counters["frame/bare_4x"] = f / b4;
  std::printf(
      "Medians per 1920 x 1080 frame: bare draw 4x %.1f ms, bare draw 1x %.1f ms, "
      "frame %.1f ms; frame / bare 4x %.2f, frame / bare 1x %.2f\n",
      b4, b1, f, f / b4, f / b1);
  PrintTableRow("Frame while spinning, 1920 × 1080, 4× MSAA (median)", Milliseconds(f),
                "bare draw " + Milliseconds(b4), Ratio(f, b4), "≤ 1.2×");
}

// Processor time of the whole process, all its threads, in milliseconds: to the nanosecond,
// where /proc's figures (ProcessFigures.h) come in ticks of 10 ms, a fifth of a frame.
double ProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Frames while the view turns about the globe, as a drag turns it (half a degree a frame,
// the ring's layer made quick), with the ring shown and with the globe alone: the median
// wall-clock time and the mean processor time of a frame.
void MovingFrames(benchmark::State& state) {
  TFrameDraws draws(Bench());
  draws.View.SetBackground(TPictureHandle(BenchBackground()));
  TBenchScene& scene = Bench().Scene;
  const auto moved = [&] {
    scene.Dummy->RotationAngle.SetY(scene.Dummy->RotationAngle.Y() + 0.5f);
    draws.View.SetRingDetail(TRingDetail::Moving);
    draws.View.UpdateFrame(Bench().Root, scene.Camera, claNull, kFrameSize, draws.ViewPicture);
    draws.View.SetRingDetail(TRingDetail::Whole);
  };
  std::vector<double> wall[2];
  double processor[2] = {};
  for (int ringed = 0; ringed < 2; ++ringed) {
    scene.Disk->SetVisible(ringed == 1);
    Timed(moved);  // the first frame of each draws the whole frame
    Timed(moved);
  }
  while (state.KeepRunning()) {
    for (int ringed = 0; ringed < 2; ++ringed) {
      scene.Disk->SetVisible(ringed == 1);
      Timed(moved);  // the frame that shows or hides the ring
      const double start = ProcessorMs();
      wall[ringed].push_back(Timed(moved));
      processor[ringed] += ProcessorMs() - start;
    }
  }
  scene.Dummy->RotationAngle.SetY(0);
  scene.Disk->SetVisible(true);
  const double n = double(wall[0].size());
  const double globe = Median(wall[0]), ring = Median(wall[1]);
  const double globeCpu = processor[0] / n, ringCpu = processor[1] / n;
  state.counters["ringed_ms"] = ring;
  state.counters["globe_ms"] = globe;
  state.counters["ringed_cpu_ms"] = ringCpu;
  state.counters["globe_cpu_ms"] = globeCpu;
  std::printf(
      "Frames while the view turns, 1920 x 1080: ringed %.1f ms (processor %.1f ms), globe "
      "alone %.1f ms (processor %.1f ms); ringed / alone %.2f, processor %.2f\n",
      ring, ringCpu, globe, globeCpu, ring / globe, ringCpu / globeCpu);
  PrintTableRow(
      "Frame while the view turns, ringed globe against the globe alone, 1920 × 1080: "
      "processor time (wall, median)",
      Milliseconds(ringCpu) + " (" + Milliseconds(ring) + ")",
      Milliseconds(globeCpu) + " (" + Milliseconds(globe) + ")", Ratio(ringCpu, globeCpu),
      "≤ 1.5×");
}

void WaitMs(int ms) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(ms);
  loop.exec();
}

// A shown view with the scene at rest: the frames it draws once the first is done.
void StillView(benchmark::State& state) {
  while (state.KeepRunning()) {
    TViewport3D view;
    const TBenchScene scene(view.Scene());
    view.SetCamera(scene.Camera);
    view.resize(960, 540);
    view.show();
    while (view.FramesDrawn() == 0) WaitMs(50);
    WaitMs(500);  // frames the window system asks for while the window settles
    const int settled = view.FramesDrawn();
    WaitMs(kStillMs);
    state.counters["frames_in_10_s"] = view.FramesDrawn() - settled;
    std::printf("Frames drawn in 10 s while nothing changes: %d\n", view.FramesDrawn() - settled);
  }
}

}  // namespace

BENCHMARK(Frames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(MovingFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(StillView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  auto bench = std::make_unique<TBenchGL>();
  GBench = bench.get();
  std::printf("OpenGL: %s\n", reinterpret_cast<const char*>(Bench().GL().glGetString(GL_RENDERER)));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Bench();  // the renderers released their objects; the context goes now
  bench.reset();
  return 0;
}
