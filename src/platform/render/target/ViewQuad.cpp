#include "render/target/ViewQuad.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/resources/ProgramBuild.h"

namespace {

// One texture over the whole viewport from a single triangle without attributes; v can
// be flipped for pictures stored top row first.
constexpr const char* kViewQuadVertexShader = R"(#version 330 core
uniform bool uFlipV;

out vec2 vTexCoord;

void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  vTexCoord = uFlipV ? vec2(corner.x, 1.0 - corner.y) : corner;
}
)";

constexpr const char* kViewQuadFragmentShader = R"(#version 330 core
in vec2 vTexCoord;

uniform sampler2D uTexture;  // premultiplied

out vec4 fragColor;

void main() {
  fragColor = texture(uTexture, vTexCoord);
}
)";

}  // namespace

TViewQuad::TViewQuad() {
  FValid =
      BuildProgram(FProgram, kViewQuadVertexShader, kViewQuadFragmentShader, "the picture shaders");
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
