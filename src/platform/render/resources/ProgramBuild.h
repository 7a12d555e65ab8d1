#pragma once

#include <QByteArray>
#include <QOpenGLShaderProgram>

// The version line (GLSL 3.30 core) that every fragment source built of pieces begins with.
extern const char* const kFragmentVersion;

// Builds and links program from its vertex and fragment sources; false when it cannot, the
// reason in the warning log under what (as in "the mesh shaders").
bool BuildProgram(QOpenGLShaderProgram& program, const char* vertex, const QByteArray& fragment,
                  const char* what);
