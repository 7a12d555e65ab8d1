/*
 * Sets the format the 3D views ask for, checks the context they got, and works out whether the
 * driver draws on the processor. AskDriver collects the renderer's name and, through AskGlx and
 * then AskEgl, the window system's own word on acceleration. IsSoftwareRasteriser goes by that
 * word and turns to the name only when neither could tell. A context must be current when
 * AskDriver runs.
 */
#include "ui/view/OpenGLDriver.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <cstdint>

QSurfaceFormat ViewFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(0);
  format.setOption(QSurfaceFormat::ResetNotification);
  return format;
}

bool HasOpenGL33(const QOpenGLContext& context) {
  // Versions compare as pairs, major first: 4.0 passes although its minor is below 3, while 3.2
  // fails.
  return !context.isOpenGLES() && context.format().version() >= qMakePair(3, 3);
}

QString OfferedOpenGL(const QOpenGLContext& context) {
  const auto [major, minor] = context.format().version();
  return QStringLiteral("only %1 %2.%3")
      .arg(context.isOpenGLES() ? "OpenGL ES" : "OpenGL")
      .arg(major)
      .arg(minor);
}

namespace {

// The window systems' calls are looked up through the context, so that the program needs
// no GLX or EGL library of its own; their headers would bring Xlib's macros in, so the few
// values used are written here.
bool HasExtension(const char* extensions, const char* name) {
  // Compares whole names, since a substring search would also accept a longer name that contains
  // this one. A null list, as a failed query gives, counts as empty.
  return extensions && QByteArray(extensions).split(' ').contains(name);
}

#if QT_CONFIG(xcb_glx_plugin)
// Gives nullopt whenever a step fails, so that a failed query is not taken for "not accelerated".
// The last query takes no context argument: it answers for the current one.
std::optional<bool> AskGlx(QOpenGLContext& context) {
  auto* glx = context.nativeInterface<QNativeInterface::QGLXContext>();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!glx || !x11) return std::nullopt;
  constexpr int kScreen = 0x800C;           // GLX_SCREEN
  constexpr int kAcceleratedMesa = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
  using TQueryContext = int (*)(void*, void*, int, int*);
  using TQueryExtensions = const char* (*)(void*, int);
  using TQueryRenderer = int (*)(int, unsigned int*);
  const auto queryContext =
      reinterpret_cast<TQueryContext>(context.getProcAddress("glXQueryContext"));
  const auto queryExtensions =
      reinterpret_cast<TQueryExtensions>(context.getProcAddress("glXQueryExtensionsString"));
  const auto queryRenderer = reinterpret_cast<TQueryRenderer>(
      context.getProcAddress("glXQueryCurrentRendererIntegerMESA"));
  int screen = 0;
  // The order matters: the pointers are checked before use, and the screen is found before its
  // extensions are asked for. A non-null address alone does not prove that GLX supports a
  // function, hence the extension check. glXQueryContext returns 0 on success.
  if (!queryContext || !queryExtensions || !queryRenderer ||
      queryContext(x11->display(), glx->nativeContext(), kScreen, &screen) != 0 ||
      !HasExtension(queryExtensions(x11->display(), screen), "GLX_MESA_query_renderer")) {
    return std::nullopt;
  }
  unsigned int accelerated = 0;
  if (!queryRenderer(kAcceleratedMesa, &accelerated)) return std::nullopt;
  return accelerated != 0;
}
#endif

#if QT_CONFIG(egl)
std::optional<bool> AskEgl(QOpenGLContext& context) {
  auto* egl = context.nativeInterface<QNativeInterface::QEGLContext>();
  if (!egl) return std::nullopt;
  constexpr int kExtensions = 0x3055;  // EGL_EXTENSIONS
  constexpr int kDevice = 0x322C;      // EGL_DEVICE_EXT
  using TQueryString = const char* (*)(void*, int);
  using TQueryDisplayAttrib = unsigned int (*)(void*, int, std::intptr_t*);
  using TQueryDeviceString = const char* (*)(void*, int);
  const auto queryString = reinterpret_cast<TQueryString>(context.getProcAddress("eglQueryString"));
  // Asked without a display, EGL lists its client extensions, or returns null where it has no such
  // list.
  if (!queryString || !HasExtension(queryString(nullptr, kExtensions), "EGL_EXT_device_query")) {
    return std::nullopt;
  }
  const auto queryDisplay =
      reinterpret_cast<TQueryDisplayAttrib>(context.getProcAddress("eglQueryDisplayAttribEXT"));
  const auto queryDevice =
      reinterpret_cast<TQueryDeviceString>(context.getProcAddress("eglQueryDeviceStringEXT"));
  std::intptr_t device = 0;
  if (!queryDisplay || !queryDevice || !queryDisplay(egl->display(), kDevice, &device) || !device) {
    return std::nullopt;
  }
  const char* extensions = queryDevice(reinterpret_cast<void*>(device), kExtensions);
  // Software is tested first, so a device that lists both extensions counts as software.
  if (HasExtension(extensions, "EGL_MESA_device_software")) return false;
  if (HasExtension(extensions, "EGL_EXT_device_drm")) return true;
  return std::nullopt;
}
#endif

}  // namespace

TDriverAnswer AskDriver() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  TDriverAnswer answer;
  const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  answer.Renderer = QString::fromLatin1(name ? name : "");
#if QT_CONFIG(xcb_glx_plugin)
  answer.Accelerated = AskGlx(*context);
#endif
#if QT_CONFIG(egl)
  // Tests for an answer, not for its value: a false from GLX stands and EGL is not asked.
  if (!answer.Accelerated) answer.Accelerated = AskEgl(*context);
#endif
  return answer;
}

bool IsSoftwareRasteriser(const TDriverAnswer& answer) {
  // An Accelerated that holds false enters here too and returns true.
  if (answer.Accelerated) return !*answer.Accelerated;
  // Lowered to match the list, so "GDI Generic" is found as "gdi generic". An empty name matches
  // nothing and counts as a GPU.
  const QString renderer = answer.Renderer.toLower();
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe",
                               "swiftshader", "microsoft basic render driver", "gdi generic"}) {
    if (renderer.contains(QLatin1String(software))) return true;
  }
  return false;
}

bool IsSoftwareRasteriser() { return IsSoftwareRasteriser(AskDriver()); }
