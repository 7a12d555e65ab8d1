#include "render/target/ViewQuad.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/ring/RingShaders.h"

TViewQuad::TViewQuad() {
  FValid = FProgram.addShaderFromSourceCode(QOpenGLShader::Vertex, kViewQuadVertexShader) &&
           FProgram.addShaderFromSourceCode(QOpenGLShader::Fragment, kViewQuadFragmentShader) &&
           FProgram.link();
  if (!FValid) qWarning("3D view: the picture shaders failed: %s", qPrintable(FProgram.log()));
  // The core profile draws nothing without a vertex array, even one without attributes.
  FVertexArray.create();
}

void TViewQuad::Draw(GLuint texture, bool flipV, TComposition composition) {
  if (!FValid) return;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  if (composition == TComposition::Over) {
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    gl->glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  }
  FProgram.bind();
  FProgram.setUniformValue("uTexture", 0);
  FProgram.setUniformValue("uFlipV", flipV);
  gl->glActiveTexture(GL_TEXTURE0);
  gl->glBindTexture(GL_TEXTURE_2D, texture);
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  gl->glDrawArrays(GL_TRIANGLES, 0, 3);
  FProgram.release();
}
