// The floor programs. By default the least Qt program that shows what the viewer's first
// frame shows, one lit, textured globe over a background picture, full screen, with the
// viewer's OpenGL settings (3.3 core, 4 samples per pixel). With the argument "bare" the
// least Qt OpenGL window at all: the same settings, full screen, a frame that only clears.
// With "spin" the globe turns as the viewer's does, a whole frame drawn at every tick.
// With HELIORA_TRACE_FIRST_FRAME set it writes "first frame" to stderr when its first
// frame reaches the window, and with HELIORA_TRACE_FRAMES set "frame" for each later one,
// as the viewer's traced build does; with HELIORA_TRACE_STARTUP set it writes the steps
// of its start as the viewer does ("startup <steady clock, ns> <step>").
#include <QApplication>
#include <QImage>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FloorView.h"

namespace {

QImage Decode(const char* path) {
  QImage picture(QString::fromLatin1(path));
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

class TBareView : public QOpenGLWidget {
 protected:
  void paintGL() override {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

void TraceStep(const char* step) {
  if (!qEnvironmentVariableIsSet("HELIORA_TRACE_STARTUP")) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  std::fprintf(stderr, "startup %lld %s\n", ns, step);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  TraceStep("program loaded");
  const auto mode = [&](const char* name) { return argc > 1 && std::strcmp(argv[1], name) == 0; };
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(mode("bare") ? 0 : 4);
  QSurfaceFormat::setDefaultFormat(format);
  QApplication app(argc, argv);
  TraceStep("application made");
  std::unique_ptr<QOpenGLWidget> view;
  if (mode("bare")) {
    view = std::make_unique<TBareView>();
  } else {
    view = std::make_unique<TFloorView>(Decode(":/floor/map.png"), Decode(":/floor/background.png"),
                                        mode("spin"));
  }
  if (qEnvironmentVariableIsSet("HELIORA_TRACE_FIRST_FRAME")) {
    QObject::connect(
        view.get(), &QOpenGLWidget::frameSwapped, view.get(),
        [] {
          TraceStep("frame shown");
          std::fputs("first frame\n", stderr);
          std::fflush(stderr);
        },
        Qt::SingleShotConnection);
  }
  if (qEnvironmentVariableIsSet("HELIORA_TRACE_FRAMES")) {
    QObject::connect(view.get(), &QOpenGLWidget::frameSwapped, view.get(), [] {
      std::fputs("frame\n", stderr);
      std::fflush(stderr);
    });
  }
  view->showFullScreen();
  return QApplication::exec();
}
