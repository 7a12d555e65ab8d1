#pragma once

#include <QOpenGLContext>
#include <QRect>
#include <QSize>

// The box around the texels of colour attachment attachment (GL_COLOR_ATTACHMENTi) of
// framebuffer, of that size, that are not clear (all four bytes zero), in its texels; read
// a band of rows at a time into one small buffer. Leaves the read framebuffer as it was.
// Needs the owning OpenGL context current.
QRect NonClearBox(GLuint framebuffer, GLenum attachment, QSize size);
