#include "MainWindowSession.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "anim/AnimationClock.h"
#include "app/ProgramIcon.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr int kFrameTimeoutMs = 60000;
constexpr float kCameraRestZ = -15;

double StatusKib(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) {
      return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble();
    }
  }
  return 0;
}

}  // namespace

TMainWindowSession::TMainWindowSession() {
  Application->Initialize();
  Application->SetIcon(ProgramIcon());
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
  TimeToFrame([] {
    Application->RealCreateForms();
    Form2->Show();
  });
}

// Run after Terminate shows nothing; it only destroys the windows.
TMainWindowSession::~TMainWindowSession() {
  Application->Terminate();
  Application->Run();
}

void TMainWindowSession::WaitForApproachEnd() {
  while (Form2->Camera1->Position.Z() != kCameraRestZ ||
         TAnimationClock::Default().RunningAnimations().size() > 1) {
    WaitMs(50);
  }
}

void TMainWindowSession::StopSpin() {
  if (Form2->MenuItem1->IsChecked()) Form2->MenuItem1Click(nullptr);
}

void WaitMs(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

double TimeToFrame(const std::function<void()>& change) {
  QEventLoop loop;
  TViewport3D* view = Form2 && Form2->Viewport3D1 ? Form2->Viewport3D1 : nullptr;
  QElapsedTimer clock;
  clock.start();
  QMetaObject::Connection shown;
  if (view) shown = QObject::connect(view, &TViewport3D::FrameShown, &loop, &QEventLoop::quit);
  change();
  if (!view) {
    view = Form2->Viewport3D1;
    shown = QObject::connect(view, &TViewport3D::FrameShown, &loop, &QEventLoop::quit);
  }
  QTimer::singleShot(kFrameTimeoutMs, &loop, [] { qFatal("no frame reached the window"); });
  loop.exec();
  QObject::disconnect(shown);
  return double(clock.nsecsElapsed()) / 1e6;
}

double ResidentKib() { return StatusKib("VmRSS:"); }
double PeakResidentKib() { return StatusKib("VmHWM:"); }
