// Built into the viewer for the launch benchmark only: the first frame that the 3D view
// puts on the window writes one line to stderr, so that a watcher outside the process can
// time the start. The program itself reads no environment and writes nothing.
#include <QCoreApplication>
#include <QOpenGLWidget>
#include <cstdio>

namespace {

// Watches the events of the whole application until the 3D view gets its first one, which
// comes before its first frame, and ties the trace to that view's first swapped frame.
class TFirstFrameTrace : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent*) override {
    auto* view = qobject_cast<QOpenGLWidget*>(receiver);
    if (!view) return false;
    qApp->removeEventFilter(this);
    connect(
        view, &QOpenGLWidget::frameSwapped, view,
        [] {
          std::fputs("first frame\n", stderr);
          std::fflush(stderr);
        },
        Qt::SingleShotConnection);
    return false;
  }
};

void InstallFirstFrameTrace() { qApp->installEventFilter(new TFirstFrameTrace()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameTrace)
