/*
 * Renders a flat ring into an offscreen layer with two colour attachments, one for the part behind
 * the globe and one for the part before it, and lays either part over a frame. Update compares a
 * key of the view, picture, area and target with the key of the held layer and renders only when
 * they differ. Bind and Draw read the layer through the origin in that stored key, so Update comes
 * before them, and Build before all of these.
 */
#include "render/RingLayer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QVector2D>
#include <QVector3D>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <optional>

#include "render/ShaderSources.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

bool BuildRingProgram(QOpenGLShaderProgram& program, const char* main) {
  // The chain stops at the first step that fails, so the log printed below tells of that step.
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

// The inverse of m; none where m is singular.
std::optional<QMatrix3x3> Inverse(const QMatrix3x3& m) {
  const auto at = [&m](int r, int c) { return double(m(r, c)); };
  const double cofactors[3][3] = {
      {at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1), at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2),
       at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0)},
      {at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2), at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0),
       at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1)},
      {at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1), at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2),
       at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)}};
  const double determinant =
      at(0, 0) * cofactors[0][0] + at(0, 1) * cofactors[0][1] + at(0, 2) * cofactors[0][2];
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  float values[9];
  for (int r = 0; r < 3; ++r) {
    // The inverse is the transposed cofactor matrix over the determinant, hence [c][r]; QMatrix3x3
    // reads the values row by row.
    for (int c = 0; c < 3; ++c) values[r * 3 + c] = float(cofactors[c][r] / determinant);
  }
  return QMatrix3x3(values);
}

}  // namespace

// A layer holds this key's view when it covers the key's area and its pixels show the
// same points of the ring where it lies: its middle and points of its rim, found in the
// window as the other key showed them and as this one shows them, lie within half a pixel
// of each other, which the layer's colours, found a pixel at a time, do not tell apart.
// (Points beyond the rim show nothing, and far out there a rounding of the view moves them
// more than anything visible moves.)
bool TRingLayer::TKey::SameAs(const TKey& other) const {
  // The area only has to lie within the other one: a layer over 200 x 100 pixels at (0, 0) also
  // serves 50 x 50 at (20, 20).
  if (Opacity != other.Opacity || Picture != other.Picture || !other.Area.contains(Area) ||
      TargetSize != other.TargetSize || Texels != other.Texels ||
      (Globe - other.Globe).length() > 1e-4f * Globe.w()) {
    return false;
  }
  // WindowToRing leads from window to ring, so its inverse finds where a given point of the ring
  // shows in the window.
  const std::optional<QMatrix3x3> before = Inverse(other.WindowToRing);
  const std::optional<QMatrix3x3> now = Inverse(WindowToRing);
  // Seen exactly edge-on the ring shows in no pixel: the same only if it still does not.
  if (!before || !now) return !before && !now;
  constexpr int kRimPoints = 16;
  constexpr float kPi = 3.14159265f;
  for (int k = 0; k <= kRimPoints; ++k) {
    const float angle = 2 * kPi * float(k) / kRimPoints;
    // The rim is the circle of radius 0.5 about the origin; the last step, k = 16, tests the
    // middle instead.
    const QVector3D ring(
        k == kRimPoints ? QVector2D(0, 0) : 0.5f * QVector2D(std::cos(angle), std::sin(angle)), 1);
    const QVector3D a = Times(*before, ring), b = Times(*now, ring);
    if ((a.z() > 0) != (b.z() > 0)) return false;
    if (a.z() <= 0) continue;  // behind the eye: in no pixel
    // Dividing by z gives window pixels: (300, 200, 2) shows at (150, 100) and (301.2, 200, 2) at
    // (150.6, 100), which is 0.6 pixels away and too far.
    const QVector2D moved = a.toVector2D() / a.z() - b.toVector2D() / b.z();
    if (moved.length() > 0.5f) return false;
  }
  return true;
}

bool TRingLayer::Build() {
  return BuildRingProgram(FLayerProgram, kRingLayerFragmentMain) &&
         BuildRingProgram(FProgram, kRingFragmentMain);
}

void TRingLayer::SetOrigin(QOpenGLShaderProgram& program) const {
  // The origin comes from the key the layer was made with, because a layer kept for a smaller area
  // still starts at its own corner. The program must be bound, as glUniform2iv writes to the
  // current one.
  const GLint origin[2] = {FKey.Area.x(), FKey.Area.y()};
  GL()->glUniform2iv(program.uniformLocation("uLayerOrigin"), 1, origin);
}

void TRingLayer::Bind(QOpenGLShaderProgram& program, const TRingView& view, bool beforeGlobe,
                      int ringUnit, int layerUnit) const {
  SetRingUniforms(program, view, ringUnit);
  program.setUniformValue("uLayer", layerUnit);
  GL()->glActiveTexture(GLenum(GL_TEXTURE0 + layerUnit));
  // Attachment 0 holds the part behind the globe and 1 the part before it. With no layer, binding
  // 0 clears the unit of whatever texture it had.
  GL()->glBindTexture(GL_TEXTURE_2D, FLayer ? FLayer->textures()[beforeGlobe ? 1 : 0] : 0);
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
         TKey{view.WindowToRing, view.Opacity, picture, area, targetSize, texels, view.Globe}
             .SameAs(FKey);
}

void TRingLayer::Update(const TRingView& view, const QMatrix4x4& meshToClip,
                        const TRingIndices& mesh, const void* picture, int texels, QSize targetSize,
                        QRect area, int ringUnit, const TRingProfile* profile, int profileUnit) {
  // A kept layer also keeps its old FKey, so slow drift is measured from the view that was
  // rendered and cannot add up unseen: at 0.2 pixels a frame, the third frame is 0.6 away and
  // renders anew.
  if (Keeps(view, picture, texels, targetSize, area)) return;
  const TKey key{view.WindowToRing, view.Opacity, picture, area, targetSize, texels, view.Globe};
  ++FGeneration;
  FKey = key;
  if (area.isEmpty()) {
    FLayer.reset();
    return;
  }
  QOpenGLExtraFunctions* gl = GL();
  // Framebuffers, viewport and scissor test are put back at the end; blending, culling and depth
  // test stay off, so later drawing has to set what it needs, as Draw does.
  GLint drawn = 0, read = 0, viewport[4] = {};
  gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl->glGetIntegerv(GL_VIEWPORT, viewport);
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  if (!FLayer || FLayer->size() != area.size()) {
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    FLayer = std::make_unique<QOpenGLFramebufferObject>(area.size(), format);
    FLayer->addColorAttachment(area.size(), GL_RGBA8);
  }
  FLayer->bind();
  const GLenum halves[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  // A framebuffer writes to its first attachment alone unless told otherwise; both parts are
  // filled in one pass.
  gl->glDrawBuffers(2, halves);
  // The whole target's window coordinates, moved so that the layer's first texel is the
  // area's first pixel.
  gl->glViewport(-area.x(), -area.y(), targetSize.width(), targetSize.height());
  // glClear obeys the scissor, which would leave old texels standing in a reused layer.
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glClearColor(0, 0, 0, 0);
  gl->glClear(GL_COLOR_BUFFER_BIT);
  gl->glDisable(GL_BLEND);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  FLayerProgram.bind();
  SetRingUniforms(FLayerProgram, view, ringUnit);
  FLayerProgram.setUniformValue("uProfiled", profile != nullptr);
  if (profile) {
    profile->Colors->bind(uint(profileUnit));
    profile->Sums->bind(uint(profileUnit + 1));
    gl->glActiveTexture(GL_TEXTURE0);
    FLayerProgram.setUniformValue("uProfileColors", profileUnit);
    FLayerProgram.setUniformValue("uProfileSums", profileUnit + 1);
    FLayerProgram.setUniformValue("uTurningCentre", QVector2D(profile->Centre));
  }
  SetOrigin(FLayerProgram);
  SetDrawUniforms(FLayerProgram, meshToClip, targetSize);
  mesh.Mesh->Draw(mesh.First, mesh.Count);
  FLayerProgram.release();
  // The list of draw buffers belongs to the framebuffer, so it is set back while the layer's is
  // still bound.
  gl->glDrawBuffers(1, halves);
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

void TRingLayer::Draw(const TRingView& view, const QMatrix4x4& meshToClip, const TRingIndices& mesh,
                      QSize targetSize, bool beforeGlobe, int ringUnit, int layerUnit) {
  QOpenGLExtraFunctions* gl = GL();
  // No depth test is needed: which part the globe hides was settled when the layer was split, and
  // the caller picks the part with beforeGlobe.
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  // Colours already carry their alpha, so the source counts in full: half-opaque white, stored as
  // 0.5, over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  FProgram.bind();
  Bind(FProgram, view, beforeGlobe, ringUnit, layerUnit);
  SetDrawUniforms(FProgram, meshToClip, targetSize);
  mesh.Mesh->Draw(mesh.First, mesh.Count);
  FProgram.release();
}
