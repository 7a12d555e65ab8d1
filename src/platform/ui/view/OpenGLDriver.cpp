#include "ui/view/OpenGLDriver.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

QSurfaceFormat ViewFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(0);
  return format;
}

bool HasOpenGL33(const QOpenGLContext& context) {
  return !context.isOpenGLES() && context.format().version() >= qMakePair(3, 3);
}

QString OfferedOpenGL(const QOpenGLContext& context) {
  const auto [major, minor] = context.format().version();
  return QStringLiteral("only %1 %2.%3")
      .arg(context.isOpenGLES() ? "OpenGL ES" : "OpenGL")
      .arg(major)
      .arg(minor);
}

bool IsSoftwareRasteriser() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  const QString renderer = QString::fromLatin1(name ? name : "").toLower();
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"}) {
    if (renderer.contains(QLatin1String(software))) return true;
  }
  return false;
}
