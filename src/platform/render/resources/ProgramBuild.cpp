/*
 * Compiles both shaders and links them, giving up at the first step that fails.
 */
#include "render/resources/ProgramBuild.h"

#include <QtDebug>

// Ends its own line, since GLSL wants the version directive first and alone on its line.
const char* const kFragmentVersion = "#version 330 core\n";

bool BuildProgram(QOpenGLShaderProgram& program, const char* vertex, const QByteArray& fragment,
                  const char* what) {
  const bool built = program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) &&
                     program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) &&
                     program.link();
  if (!built) qWarning("3D view: %s failed: %s", what, qPrintable(program.log()));
  return built;
}
