// CPU time of one tick of the animation clock, with nothing running (the baseline), with
// the globe's spin, and with the spin and a camera motion; and what the clock does while
// the scene is still. Time is virtual, so the numbers do not depend on a timer's accuracy.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "RatioReporter.h"
#include "anim/AnimateFloat.h"
#include "anim/AnimationClock.h"
#include "anim/FloatAnimation.h"
#include "anim/VirtualAnimationTime.h"
#include "scene/Control3D.h"
#include "scene/Scene3D.h"

namespace {

constexpr int kRepetitions = 9;

// A globe with its spin and a camera in a scene that counts redraw requests.
struct TBenchScene {
  TBenchScene() {
    Scene.SetRedrawHandler([this] { ++Redraws; });
    Sphere = Scene.AddChild(std::make_unique<TControl3D>(QStringLiteral("Sphere1")));
    Camera = Scene.AddChild(std::make_unique<TControl3D>(QStringLiteral("Camera1")));
    Spin = Sphere->AddChild(std::make_unique<TFloatAnimation>(QStringLiteral("Spin"), Clock));
    Spin->PropertyName = QStringLiteral("RotationAngle.Y");
    Spin->StopValue = -360;
    Spin->Duration = 120;
    Spin->Loop = true;
    Spin->StartFromCurrent = true;
  }
  // A camera motion like the approach, looping so that it never ends within a benchmark.
  void MoveCamera() {
    Camera->Position.SetZ(-38);
    auto* motion = Camera->AddChild(std::make_unique<TFloatAnimation>(QString(), Clock));
    motion->PropertyName = QStringLiteral("position.z");
    motion->StopValue = -15;
    motion->Duration = 3;
    motion->Loop = true;
    motion->StartFromCurrent = true;
    motion->Start();
  }

  TAnimationClock Clock;
  TVirtualAnimationTime Time{Clock};
  TScene3D Scene;
  TControl3D* Sphere = nullptr;
  TControl3D* Camera = nullptr;
  TFloatAnimation* Spin = nullptr;
  long long Redraws = 0;
};

// Ticks by hand, 10 ms of virtual time apart.
void RunTicks(benchmark::State& state, TBenchScene& scene) {
  scene.Redraws = 0;
  double now = 0;
  scene.Clock.SetTimeSource([&now] { return now; });
  while (state.KeepRunning()) {
    now += 0.01;
    scene.Clock.Tick();
  }
  state.counters["redraws/tick"] = double(scene.Redraws) / double(state.iterations());
}

void TickIdle(benchmark::State& state) {
  TBenchScene scene;
  RunTicks(state, scene);
}

void TickSpin(benchmark::State& state) {
  TBenchScene scene;
  scene.Spin->SetEnabled(true);
  RunTicks(state, scene);
}

void TickSpinAndCamera(benchmark::State& state) {
  TBenchScene scene;
  scene.MoveCamera();
  scene.Spin->SetEnabled(true);
  RunTicks(state, scene);
}

// 10 s of virtual time after the approach has ended and the spin was switched off.
void StillScene(benchmark::State& state) {
  while (state.KeepRunning()) {
    TBenchScene scene;
    AnimateFloat(*scene.Camera, QStringLiteral("position.z"), -15, 3, TAnimationType::In,
                 TInterpolationType::Linear, scene.Clock);
    scene.Spin->SetEnabled(true);
    scene.Time.AdvanceTo(5);
    scene.Spin->StopAtCurrent();
    const long long wakeUps = scene.Clock.WakeUps();
    scene.Redraws = 0;
    scene.Time.Advance(10);
    state.counters["wake-ups in 10 s"] = double(scene.Clock.WakeUps() - wakeUps);
    state.counters["redraws in 10 s"] = double(scene.Redraws);
  }
}

BENCHMARK(TickIdle)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(TickSpin)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(TickSpinAndCamera)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(StillScene)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter("TickIdle");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
