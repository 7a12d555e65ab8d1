// The floor program: the least Qt program that shows what the viewer's first frame
// shows, one lit, textured globe over a background picture, full screen, with the
// viewer's OpenGL settings (3.3 core, 4 samples per pixel). With
// HELIORA_TRACE_FIRST_FRAME set it writes "first frame" to stderr when its first frame
// reaches the window, as the viewer does.
#include <QApplication>
#include <QImage>
#include <QSurfaceFormat>
#include <cstdio>

#include "FloorView.h"

namespace {

QImage Decode(const char* path) {
  QImage picture(QString::fromLatin1(path));
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(4);

  TFloorView view(Decode(":/floor/map.png"), Decode(":/floor/background.png"));
  view.setFormat(format);
  if (qEnvironmentVariableIsSet("HELIORA_TRACE_FIRST_FRAME")) {
    QObject::connect(
        &view, &QOpenGLWidget::frameSwapped, &view,
        [] {
          std::fputs("first frame\n", stderr);
          std::fflush(stderr);
        },
        Qt::SingleShotConnection);
  }
  view.showFullScreen();
  return QApplication::exec();
}
