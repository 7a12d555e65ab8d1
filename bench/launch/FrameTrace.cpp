// Built into the viewer for the benchmarks only: the first frame that the 3D view puts on
// the window writes "first frame" to stderr, so that a watcher outside the process can time
// the start; with HELIORA_TRACE_FRAMES set, every later frame writes "frame", so that it
// can count frames. The program itself reads no environment and writes nothing.
#include <QCoreApplication>
#include <cstdio>

#include "ui/Viewport3D.h"

namespace {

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
    connect(view, &TViewport3D::FrameShown, view, [everyFrame, first = true]() mutable {
      if (first || everyFrame) Trace(first ? "first frame\n" : "frame\n");
      first = false;
    });
    return false;
  }
};

void InstallFrameTrace() { qApp->installEventFilter(new TFrameTrace()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFrameTrace)
