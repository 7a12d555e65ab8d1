#pragma once

#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

// How a picture meets what the framebuffer holds, both premultiplied.
enum class TComposition {
  Over,   // source-over: picture + held * (1 - picture alpha)
  Under,  // the held picture over it: held + picture * (1 - held alpha)
};

// Draws one premultiplied texture over the whole viewport, stretched and sampled
// bilinearly. Needs the owning OpenGL context current, its destruction included.
class TViewQuad {
 public:
  TViewQuad();

  // False when the shaders could not be built; the reason went to the warning log.
  bool IsValid() const { return FValid; }

  // flipV: the texture holds its top row first (an uploaded picture), not last (a
  // rendered one).
  void Draw(GLuint texture, bool flipV, TComposition composition);

 private:
  QOpenGLShaderProgram FProgram;
  QOpenGLVertexArrayObject FVertexArray;
  bool FValid = false;
};
