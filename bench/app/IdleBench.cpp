#include "Benches.h"
#include "MainWindowSession.h"
#include "TableRow.h"
#include "anim/AnimationClock.h"
#include "app/Unit2.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr int kIdleMs = 10000;

}  // namespace

void IdleBench() {
  TMainWindowSession session;
  session.WaitForApproachEnd();
  session.StopSpin();
  WaitMs(500);  // frames the window system asks for while the window settles
  const TAnimationClock& clock = TAnimationClock::Default();
  const int frames = Form2->Viewport3D1->FramesDrawn();
  const long long wakeUps = clock.WakeUps();
  WaitMs(kIdleMs);
  const int idleFrames = Form2->Viewport3D1->FramesDrawn() - frames;
  const long long idleWakeUps = clock.WakeUps() - wakeUps;
  PrintTableRow("Idle 10 s (spin off, approach over): frames drawn", QString::number(idleFrames),
                "0", "–", "0");
  PrintTableRow("Idle 10 s (spin off, approach over): timer wake-ups",
                QString::number(idleWakeUps) + (clock.TimerActive() ? " (timer on)" : ""), "0", "–",
                "0");
}
