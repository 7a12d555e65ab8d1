#include <unistd.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "Benches.h"
#include "MainWindowSession.h"
#include "ProcessFigures.h"
#include "TableRow.h"
#include "app/Unit2.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr int kMeasureMs = 10000;
// Frames the window system asked for before it hid the window are over by then.
constexpr int kHiddenSettleMs = 1000;
constexpr int kPatienceMs = 30000;

struct TUnseen {
  int Frames = 0;
  double ProcessorSeconds = 0;
};

// Frames drawn and processor time used (every thread, the OpenGL driver's included) in
// kMeasureMs while the spin runs.
TUnseen Watch() {
  WaitMs(kHiddenSettleMs);
  const int frames = Form2->Viewport3D1->FramesDrawn();
  const double startMs = ProcessorMs(getpid());
  WaitMs(kMeasureMs);
  return {Form2->Viewport3D1->FramesDrawn() - frames, (ProcessorMs(getpid()) - startMs) / 1000};
}

// Waits, within kPatienceMs, for done.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; waited < kPatienceMs && !done(); waited += 50) WaitMs(50);
  return done();
}

// Minimised as a taskbar does it; on X11 Qt asks the window manager to iconify the window.
// Done once the window manager has it minimised or the window system no longer exposes
// it (a Wayland compositor says nothing of minimising, and lets no client restore it).
TUnseen Minimised() {
  QWindow& window = *Form2->windowHandle();
  Form2->setWindowState(Form2->windowState() | Qt::WindowMinimized);
  if (!WaitFor([&window] {
        return !window.isExposed() || window.windowStates() & Qt::WindowMinimized;
      })) {
    std::fprintf(stderr, "unseen: the window was not minimised\n");
  }
  return Watch();
}

// Wholly covered by a window of the whole screen's size above it.
TUnseen Covered() {
  QWidget cover;
  cover.setWindowFlag(Qt::WindowStaysOnTopHint);
  cover.setGeometry(Form2->screen()->geometry());
  cover.showFullScreen();
  QWindow& coverWindow = *cover.windowHandle();
  if (!WaitFor([&coverWindow] { return coverWindow.isExposed(); }))
    std::fprintf(stderr, "unseen: the cover was not shown\n");
  const TUnseen unseen = Watch();
  cover.hide();
  QWindow& window = *Form2->windowHandle();
  WaitFor([&window] { return window.isExposed(); });
  return unseen;
}

void PrintRow(const QString& where, const char* how, const TUnseen& unseen, const char* target) {
  PrintTableRow(
      QStringLiteral("Spinning default view, %1, %2: processor seconds per 10 s / frames")
          .arg(where, how),
      QStringLiteral("%1 s / %2").arg(unseen.ProcessorSeconds, 0, 'f', 2).arg(unseen.Frames), "–",
      "–", target);
}

}  // namespace

void UnseenBench(const QString& desktop, bool openGL) {
  if (openGL) TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  TMainWindowSession session;
  session.WaitForApproachEnd();
  const QString where = QStringLiteral("%1, %2").arg(
      desktop, Form2->Viewport3D1->FrameDelivery() == TViewport3D::TFrameDelivery::OpenGL
                   ? "frames through the OpenGL widget"
                   : "frames read back");
  PrintRow(where, "shown", Watch(), "–");
  // A compositing window manager on X11 never tells a window it is covered.
  PrintRow(where, "wholly covered", Covered(), "≤ 0.1 s / 0 where the window system tells");
  PrintRow(where, "minimised", Minimised(), "≤ 0.1 s / 0");
}
