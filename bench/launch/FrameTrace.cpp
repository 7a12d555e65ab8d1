// Built into the viewer for the benchmarks only: the first frame that the 3D view puts on
// the window writes "first frame" to stderr, so that a watcher outside the process can time
// the start; with HELIORA_TRACE_FRAMES set, every later frame writes "frame", so that it
// can count frames. With HELIORA_TRACE_BODY set to a body's index, that body is shown
// once the first frame is (as its button would), so that a benchmark can watch it; with
// HELIORA_TRACE_FIRST_FRAME_GRAB set to a file name, the window as its first frame shows
// it (the 3D view's picture and the widgets over it) is saved there as a PNG, the
// animations held at their start so that two builds' first frames can be compared; with
// HELIORA_TRACE_FRAME_DELIVERY=opengl frames reach the window through OpenGL whatever the
// driver. With HELIORA_TRACE_STARTUP set, the steps of start-up are written too (see
// StartupTrace.h), with those seen from here: the program loaded, Qt's application made, the
// first window shown and exposed, the 3D view's first painting. The program itself reads
// no environment and writes nothing.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "anim/VirtualAnimationTime.h"
#include "app/Unit2.h"
#include "ui/kernel/StartupTrace.h"
#include "ui/view/Viewport3D.h"

namespace {

// Before main, once the program and its libraries are loaded.
const bool StartupTraced = [] {
  if (!std::getenv("HELIORA_TRACE_STARTUP")) return false;
  QLoggingCategory::setFilterRules(QStringLiteral("heliora.startup.info=true"));
  TraceStartup("program loaded");
  return true;
}();

void Trace(const char* line) {
  std::fputs(line, stderr);
  std::fflush(stderr);
}

// Watches the events of the whole application until the 3D view gets its first one, which
// comes before its first frame, and ties the trace to that view's swapped frames.
class TFrameTrace : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent*) override {
    auto* view = qobject_cast<TViewport3D*>(receiver);
    if (!view) return false;
    qApp->removeEventFilter(this);
    const bool everyFrame = qEnvironmentVariableIsSet("HELIORA_TRACE_FRAMES");
    bool shownBody = false;
    const int body = qEnvironmentVariableIntValue("HELIORA_TRACE_BODY", &shownBody);
    const QString grab = qEnvironmentVariable("HELIORA_TRACE_FIRST_FRAME_GRAB");
    connect(view, &TViewport3D::FrameShown, view,
            [view, everyFrame, body, shownBody, grab, first = true]() mutable {
              if (first && StartupTraced) TraceStartup("frame shown");
              if (first && !grab.isEmpty()) view->window()->grab().save(grab);
              if (first || everyFrame) Trace(first ? "first frame\n" : "frame\n");
              if (first && shownBody) SelectBody(body);
              first = false;
            });
    return false;
  }
};

// Marks the first showing and exposure of a window and the 3D view's first painting, then
// stops watching.
class TStartupSteps : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && !FShown) {
      FShown = true;
      TraceStartup("window shown");
    } else if (event->type() == QEvent::Expose && receiver->isWindowType() && !FExposed) {
      FExposed = true;
      TraceStartup("window exposed");
    } else if (event->type() == QEvent::Paint && qobject_cast<TViewport3D*>(receiver)) {
      TraceStartup("view painted");
      qApp->removeEventFilter(this);
    }
    return false;
  }

 private:
  bool FShown = false;
  bool FExposed = false;
};

void InstallFrameTrace() {
  // Never ended: the clock's time stays at the start for the whole run.
  if (qEnvironmentVariableIsSet("HELIORA_TRACE_FIRST_FRAME_GRAB")) new TVirtualAnimationTime();
  if (StartupTraced) {
    TraceStartup("application made");
    qApp->installEventFilter(new TStartupSteps());
  }
  if (qgetenv("HELIORA_TRACE_FRAME_DELIVERY") == "opengl") {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  }
  qApp->installEventFilter(new TFrameTrace());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFrameTrace)
