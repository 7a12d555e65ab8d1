#pragma once

#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

// Draws one premultiplied texture over the whole viewport, stretched, with
// premultiplied source-over blending. Needs the owning OpenGL context current, its
// destruction included.
class TViewQuad {
 public:
  TViewQuad();

  // False when the shaders could not be built; the reason went to the warning log.
  bool IsValid() const { return FValid; }

  // flipV: the texture holds its top row first (an uploaded picture), not last (a
  // rendered one).
  void Draw(GLuint texture, bool flipV);

 private:
  QOpenGLShaderProgram FProgram;
  QOpenGLVertexArrayObject FVertexArray;
  bool FValid = false;
};
