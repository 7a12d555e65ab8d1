#pragma once

#include <QString>
#include <QSurfaceFormat>

class QOpenGLContext;

// What the 3D views ask of the OpenGL driver, and what they learn of it.

// The format of every 3D view's OpenGL context and its off-screen surface: OpenGL 3.3
// core with a depth buffer. Multisampling happens in the off-screen targets, so the
// context's own surface needs none. The same on a software rasteriser and on a GPU.
QSurfaceFormat ViewFormat();

// Whether context offers what the views draw with: OpenGL 3.3 or later, not OpenGL ES.
bool HasOpenGL33(const QOpenGLContext& context);
// What context offers, for telling the user ("only OpenGL 2.1").
QString OfferedOpenGL(const QOpenGLContext& context);

// Whether the current context's driver rasterises on the processor, as Mesa's llvmpipe,
// softpipe and swrast and Microsoft's GDI renderer do.
bool IsSoftwareRasteriser();
