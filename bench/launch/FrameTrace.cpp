// Built into the viewer for the benchmarks only: the first frame that the 3D view puts on
// the window writes "first frame" to stderr, so that a watcher outside the process can time
// the start; with HELIORA_TRACE_FRAMES set, every later frame writes "frame", so that it
// can count frames. With HELIORA_TRACE_BODY set to a body's index, that body is shown
// once the first frame is (as its button would), so that a benchmark can watch it; with
// HELIORA_TRACE_FRAME_DELIVERY=opengl frames reach the window through OpenGL whatever the
// driver. The program itself reads no environment and writes nothing.
#include <QCoreApplication>
#include <cstdio>

#include "app/Unit2.h"
#include "ui/view/Viewport3D.h"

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
    bool shownBody = false;
    const int body = qEnvironmentVariableIntValue("HELIORA_TRACE_BODY", &shownBody);
    connect(view, &TViewport3D::FrameShown, view,
            [everyFrame, body, shownBody, first = true]() mutable {
              if (first || everyFrame) Trace(first ? "first frame\n" : "frame\n");
              if (first && shownBody) SelectBody(body);
              first = false;
            });
    return false;
  }
};

void InstallFrameTrace() {
  if (qgetenv("HELIORA_TRACE_FRAME_DELIVERY") == "opengl") {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  }
  qApp->installEventFilter(new TFrameTrace());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFrameTrace)
