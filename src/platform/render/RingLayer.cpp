#include "render/RingLayer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QVector2D>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "render/ShaderSources.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

bool BuildRingProgram(QOpenGLShaderProgram& program, const char* main) {
  const bool built =
      program.addShaderFromSourceCode(QOpenGLShader::Vertex, kRingVertexShader) &&
      program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                      QByteArray(kFragmentVersion) + kRingSamplesSource + main) &&
      program.link();
  if (!built) qWarning("3D view: the ring's shaders failed: %s", qPrintable(program.log()));
  return built;
}

}  // namespace

bool TRingLayer::TKey::SameAs(const TKey& other) const {
  if (Opacity != other.Opacity || Picture != other.Picture || Area != other.Area ||
      TargetSize != other.TargetSize) {
    return false;
  }
  const float* a = WindowToRing.constData();
  const float* b = other.WindowToRing.constData();
  float largest = 0;
  for (int i = 0; i < 9; ++i) largest = std::max(largest, std::abs(a[i]));
  for (int i = 0; i < 9; ++i) {
    if (std::abs(a[i] - b[i]) > 1e-4f * largest) return false;
  }
  return true;
}

bool TRingLayer::Build() {
  return BuildRingProgram(FLayerProgram, kRingLayerFragmentMain) &&
         BuildRingProgram(FProgram, kRingFragmentMain);
}

void TRingLayer::SetOrigin(QOpenGLShaderProgram& program) const {
  const GLint origin[2] = {FKey.Area.x(), FKey.Area.y()};
  GL()->glUniform2iv(program.uniformLocation("uLayerOrigin"), 1, origin);
}

void TRingLayer::Bind(QOpenGLShaderProgram& program, const TRingView& view, int ringUnit,
                      int layerUnit) const {
  SetRingUniforms(program, view, ringUnit);
  program.setUniformValue("uLayer", layerUnit);
  GL()->glActiveTexture(GLenum(GL_TEXTURE0 + layerUnit));
  GL()->glBindTexture(GL_TEXTURE_2D, FLayer ? FLayer->texture() : 0);
  GL()->glActiveTexture(GL_TEXTURE0);
  SetOrigin(program);
}

void TRingLayer::SetDrawUniforms(QOpenGLShaderProgram& program, const QMatrix4x4& meshToClip,
                                 QSize targetSize) const {
  program.setUniformValue("uMeshToClip", meshToClip);
  program.setUniformValue("uTargetSize", QVector2D(targetSize.width(), targetSize.height()));
}

void TRingLayer::Update(const TRingView& view, const QMatrix4x4& meshToClip, TMeshBuffers& mesh,
                        const void* picture, QSize targetSize, QRect area, int ringUnit) {
  const TKey key{view.WindowToRing, view.Opacity, picture, area, targetSize};
  if (FLayer && key.SameAs(FKey)) return;
  FKey = key;
  if (area.isEmpty()) {
    FLayer.reset();
    return;
  }
  QOpenGLExtraFunctions* gl = GL();
  GLint drawn = 0, read = 0, viewport[4] = {};
  gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl->glGetIntegerv(GL_VIEWPORT, viewport);
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  if (!FLayer || FLayer->size() != area.size()) {
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    FLayer = std::make_unique<QOpenGLFramebufferObject>(area.size(), format);
  }
  FLayer->bind();
  // The whole target's window coordinates, moved so that the layer's first texel is the
  // area's first pixel.
  gl->glViewport(-area.x(), -area.y(), targetSize.width(), targetSize.height());
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glClearColor(0, 0, 0, 0);
  gl->glClear(GL_COLOR_BUFFER_BIT);
  gl->glDisable(GL_BLEND);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  FLayerProgram.bind();
  SetRingUniforms(FLayerProgram, view, ringUnit);
  SetOrigin(FLayerProgram);
  SetDrawUniforms(FLayerProgram, meshToClip, targetSize);
  mesh.Draw(mesh.IndexCount() / 2);
  FLayerProgram.release();
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

void TRingLayer::Draw(const TRingView& view, const QMatrix4x4& meshToClip, TMeshBuffers& mesh,
                      QSize targetSize, bool beforeGlobe, int ringUnit, int layerUnit) {
  QOpenGLExtraFunctions* gl = GL();
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  FProgram.bind();
  Bind(FProgram, view, ringUnit, layerUnit);
  SetDrawUniforms(FProgram, meshToClip, targetSize);
  FProgram.setUniformValue("uBefore", beforeGlobe);
  mesh.Draw(mesh.IndexCount() / 2);
  FProgram.release();
}
