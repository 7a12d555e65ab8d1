#pragma once

#include <QString>
#include <QSurfaceFormat>
#include <optional>

class QOpenGLContext;

// What the 3D views ask of the OpenGL driver, and what they learn of it.

// The format of every 3D view's OpenGL context and its off-screen surface: OpenGL 3.3
// core with a depth buffer, told of a reset of the graphics card where the driver can.
// Multisampling happens in the off-screen targets, so the context's own surface needs none.
// The same on a software rasteriser and on a GPU.
QSurfaceFormat ViewFormat();

// Whether context offers what the views draw with: OpenGL 3.3 or later, not OpenGL ES.
bool HasOpenGL33(const QOpenGLContext& context);
// What context offers, for telling the user ("only OpenGL 2.1").
QString OfferedOpenGL(const QOpenGLContext& context);

// What a driver says of itself: whether it draws on a graphics processor, where it can
// tell (nullopt where it cannot), and its renderer's name (GL_RENDERER).
struct TDriverAnswer {
  std::optional<bool> Accelerated;
  QString Renderer;
};

// The current context's driver's answer. Mesa tells through GLX_MESA_query_renderer on
// GLX, and on EGL through the device of the display (EGL_MESA_device_software for its
// software rasterisers, a DRM device for a GPU).
TDriverAnswer AskDriver();

// Whether a driver rasterises on the processor: as it says where it tells, else by its
// renderer's name: Mesa's llvmpipe, softpipe and swrast, lavapipe (behind zink),
// Google's SwiftShader, Microsoft's Basic Render Driver (Direct3D 12 without a GPU, as WSL
// has it) and GDI renderer.
bool IsSoftwareRasteriser(const TDriverAnswer& answer);
// The same for the current context's driver.
bool IsSoftwareRasteriser();
