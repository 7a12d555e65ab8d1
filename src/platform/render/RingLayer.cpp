#include "render/RingLayer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QVector2D>
#include <QVector3D>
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

QVector3D Times(const QMatrix3x3& m, const QVector3D& v) {
  return {m(0, 0) * v.x() + m(0, 1) * v.y() + m(0, 2) * v.z(),
          m(1, 0) * v.x() + m(1, 1) * v.y() + m(1, 2) * v.z(),
          m(2, 0) * v.x() + m(2, 1) * v.y() + m(2, 2) * v.z()};
}

}  // namespace

bool TRingLayer::TKey::SameAs(const TKey& other) const {
  if (Opacity != other.Opacity || Picture != other.Picture || Area != other.Area ||
      TargetSize != other.TargetSize || Texels != other.Texels) {
    return false;
  }
  const QPointF points[] = {Area.topLeft(), Area.topRight(), Area.bottomLeft(), Area.bottomRight(),
                            QRectF(Area).center()};
  for (const QPointF& point : points) {
    const QVector3D at(float(point.x()), float(point.y()), 1);
    const QVector3D a = Times(WindowToRing, at), b = Times(other.WindowToRing, at);
    if ((a.z() > 0) != (b.z() > 0)) return false;
    if (a.z() <= 0) continue;  // the plane behind the eye there, as before
    const QVector2D moved = a.toVector2D() / a.z() - b.toVector2D() / b.z();
    if (moved.length() * float(Texels) > 0.5f) return false;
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

bool TRingLayer::Keeps(const TRingView& view, const void* picture, int texels, QSize targetSize,
                       QRect area) const {
  return FLayer &&
         TKey{view.WindowToRing, view.Opacity, picture, area, targetSize, texels}.SameAs(FKey);
}

void TRingLayer::Update(const TRingView& view, const QMatrix4x4& meshToClip,
                        const TRingIndices& mesh, const void* picture, int texels, QSize targetSize,
                        QRect area, int ringUnit) {
  if (Keeps(view, picture, texels, targetSize, area)) return;
  const TKey key{view.WindowToRing, view.Opacity, picture, area, targetSize, texels};
  ++FGeneration;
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
  mesh.Mesh->Draw(mesh.First, mesh.Count);
  FLayerProgram.release();
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

void TRingLayer::Draw(const TRingView& view, const QMatrix4x4& meshToClip, const TRingIndices& mesh,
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
  mesh.Mesh->Draw(mesh.First, mesh.Count);
  FProgram.release();
}
