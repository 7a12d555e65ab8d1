#include "render/ring/RingLayer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QVector2D>
#include <QVector3D>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "render/ring/RingShaders.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

// Copies area of a texture of the target's size into the bound draw framebuffer's first
// buffer, from its origin on.
void CopyArea(GLuint texture, QRect area) {
  QOpenGLExtraFunctions* gl = GL();
  GLuint framebuffer = 0;
  gl->glGenFramebuffers(1, &framebuffer);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  gl->glBlitFramebuffer(area.left(), area.top(), area.right() + 1, area.bottom() + 1, 0, 0,
                        area.width(), area.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl->glDeleteFramebuffers(1, &framebuffer);
}

QVector3D Times(const QMatrix3x3& m, const QVector3D& v) {
  return {m(0, 0) * v.x() + m(0, 1) * v.y() + m(0, 2) * v.z(),
          m(1, 0) * v.x() + m(1, 1) * v.y() + m(1, 2) * v.z(),
          m(2, 0) * v.x() + m(2, 1) * v.y() + m(2, 2) * v.z()};
}

}  // namespace

// A layer holds this key's view when it covers the key's area and its pixels show the
// same points of the ring where it lies: its middle and points of its rim, found in the
// window as the other key showed them and as this one shows them, lie within half a pixel
// of each other, which the layer's colours, found a pixel at a time, do not tell apart.
// (Points beyond the rim show nothing, and far out there a rounding of the view moves them
// more than anything visible moves.)
bool TRingLayer::TKey::SameAs(const TKey& other) const {
  if (Opacity != other.Opacity || Picture != other.Picture || !other.Area.contains(Area) ||
      TargetSize != other.TargetSize || Texels != other.Texels || Under != other.Under ||
      (Globe - other.Globe).length() > 1e-4f * Globe.w()) {
    return false;
  }
  // Seen exactly edge-on the ring shows in no pixel: the same only if it still does not.
  if (!Seen || !other.Seen) return !Seen && !other.Seen;
  constexpr int kRimPoints = 16;
  constexpr float kPi = 3.14159265f;
  for (int k = 0; k <= kRimPoints; ++k) {
    const float angle = 2 * kPi * float(k) / kRimPoints;
    const QVector3D ring(
        k == kRimPoints ? QVector2D(0, 0) : 0.5f * QVector2D(std::cos(angle), std::sin(angle)), 1);
    const QVector3D a = Times(other.RingToWindow, ring), b = Times(RingToWindow, ring);
    if ((a.z() > 0) != (b.z() > 0)) return false;
    if (a.z() <= 0) continue;  // behind the eye: in no pixel
    const QVector2D moved = a.toVector2D() / a.z() - b.toVector2D() / b.z();
    if (moved.length() > 0.5f) return false;
  }
  return true;
}

bool TRingLayer::TKey::SameRing(const TKey& other) const {
  return Opacity == other.Opacity && Picture == other.Picture && TargetSize == other.TargetSize &&
         Texels == other.Texels && Under == other.Under;
}

bool TRingLayer::Build() {
  const auto build = [](QOpenGLShaderProgram& program, const char* defines) {
    const bool built =
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, kRingVertexShader) &&
        program.addShaderFromSourceCode(
            QOpenGLShader::Fragment,
            QByteArray(kFragmentVersion) + defines + kRingSamplesSource + kRingLayerFragmentMain) &&
        program.link();
    if (!built) qWarning("3D view: the ring's shaders failed: %s", qPrintable(program.log()));
    return built;
  };
  return build(FLayerProgram, "") && build(FQuickProgram, "#define FOUR_TAPS\n");
}

void TRingLayer::BindParts(QOpenGLShaderProgram& program, int underUnit, int beforeUnit) const {
  QOpenGLExtraFunctions* gl = GL();
  for (const auto& [part, unit] : {std::pair{0, underUnit}, std::pair{1, beforeUnit}}) {
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(GL_TEXTURE_2D, FLayer ? FLayer->textures()[part] : 0);
  }
  gl->glActiveTexture(GL_TEXTURE0);
  program.setUniformValue("uRingUnder", underUnit);
  program.setUniformValue("uRingBefore", beforeUnit);
  SetOrigin(program);
}

void TRingLayer::LayUnder(QRect box) const {
  if (!FLayer) return;
  const QRect copied = box.intersected(FKey.Area);
  if (copied.isEmpty()) return;
  QOpenGLExtraFunctions* gl = GL();
  GLint read = 0;
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  // A blit is cut to the scissor box too; uncut, the driver can copy it as memory.
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, FLayer->handle());
  gl->glReadBuffer(GL_COLOR_ATTACHMENT0);
  const QRect from = copied.translated(-FKey.Area.topLeft());
  gl->glBlitFramebuffer(from.left(), from.top(), from.right() + 1, from.bottom() + 1, copied.left(),
                        copied.top(), copied.right() + 1, copied.bottom() + 1, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

QRect TRingLayer::BeforeArea() {
  if (!FLayer) return {};
  if (FMadeNow) return FKey.Area;
  if (!FBeforeBox) FBeforeBox = BeforeBox().translated(FKey.Area.topLeft());
  return *FBeforeBox;
}

// Read a band of rows at a time, into one small buffer.
QRect TRingLayer::BeforeBox() const {
  constexpr int kBandTexels = 64 << 10;
  const QSize size = FLayer->size();
  const int bandRows = std::max(1, kBandTexels / size.width());
  std::vector<std::uint32_t> band(std::size_t(bandRows) * std::size_t(size.width()));
  QOpenGLExtraFunctions* gl = GL();
  GLint read = 0;
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, FLayer->handle());
  gl->glReadBuffer(GL_COLOR_ATTACHMENT1);
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const auto clear = [](std::uint32_t texel) { return texel == 0; };
  QRect box;
  for (int first = 0; first < size.height(); first += bandRows) {
    const int rows = std::min(bandRows, size.height() - first);
    gl->glReadPixels(0, first, size.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    for (int y = 0; y < rows; ++y) {
      const auto row = band.begin() + std::ptrdiff_t(y) * size.width();
      const auto end = row + size.width();
      const auto left = std::find_if_not(row, end, clear);
      if (left == end) continue;
      const auto right =
          std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(left), clear)
              .base();
      box |= QRect(int(left - row), first + y, int(right - left), 1);
    }
  }
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  return box;
}

void TRingLayer::SetOrigin(QOpenGLShaderProgram& program) const {
  const GLint origin[2] = {FKey.Area.x(), FKey.Area.y()};
  GL()->glUniform2iv(program.uniformLocation("uLayerOrigin"), 1, origin);
}

void TRingLayer::SetDrawUniforms(QOpenGLShaderProgram& program, const QMatrix4x4& meshToClip,
                                 QSize targetSize) const {
  program.setUniformValue("uMeshToClip", meshToClip);
  program.setUniformValue("uTargetSize", QVector2D(targetSize.width(), targetSize.height()));
}

bool TRingLayer::Keeps(const TRingView& view, const void* picture, int texels, QSize targetSize,
                       QRect area, GLuint under, TRingDetail detail) const {
  return FLayer &&
         TKey{view.RingToWindow, view.Seen, view.Opacity, picture, area,
              targetSize,        texels,    view.Globe,   under}
             .SameAs(FKey) &&
         (!FQuick || detail == TRingDetail::Moving);
}

void TRingLayer::Update(const TRingView& view, const QMatrix4x4& meshToClip,
                        const TRingIndices& mesh, const void* picture, int texels, QSize targetSize,
                        QRect area, GLuint under, int ringUnit, const TRingProfile* profile,
                        int profileUnit, TRingDetail detail) {
  FMadeNow = false;
  if (Keeps(view, picture, texels, targetSize, area, under, detail)) return;
  FMadeNow = true;
  FBeforeBox.reset();
  const TKey key{view.RingToWindow, view.Seen, view.Opacity, picture, area,
                 targetSize,        texels,    view.Globe,   under};
  const bool moved = FLayer && key.SameRing(FKey) && !key.SameAs(FKey);
  FQuick = detail != TRingDetail::Whole && moved;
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
    FLayer->addColorAttachment(area.size(), GL_RGBA8);
    if (!FLayer->isValid()) {
      FLayer.reset();
      FFailed = true;
      return;
    }
  }
  FLayer->bind();
  const GLenum parts[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  gl->glDisable(GL_SCISSOR_TEST);
  // The first part starts as what lies under the ring, the second clear.
  const GLfloat clear[4] = {0, 0, 0, 0};
  if (under) {
    gl->glDrawBuffers(1, parts);
    CopyArea(under, area);
    gl->glDrawBuffers(2, parts);
  } else {
    gl->glDrawBuffers(2, parts);
    gl->glClearBufferfv(GL_COLOR, 0, clear);
  }
  gl->glClearBufferfv(GL_COLOR, 1, clear);
  // The whole target's window coordinates, moved so that the layer's first texel is the
  // area's first pixel.
  gl->glViewport(-area.x(), -area.y(), targetSize.width(), targetSize.height());
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl->glEnablei(GL_BLEND, 0);
  gl->glDisablei(GL_BLEND, 1);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  QOpenGLShaderProgram& program = FQuick ? FQuickProgram : FLayerProgram;
  program.bind();
  SetRingUniforms(program, view, ringUnit);
  program.setUniformValue("uProfiled", profile != nullptr);
  if (profile && !FQuick) {
    profile->Colors->bind(uint(profileUnit));
    profile->Sums->bind(uint(profileUnit + 1));
    gl->glActiveTexture(GL_TEXTURE0);
    program.setUniformValue("uProfileColors", profileUnit);
    program.setUniformValue("uProfileSums", profileUnit + 1);
    program.setUniformValue("uTurningCentre", QVector2D(profile->Centre));
  }
  SetOrigin(program);
  SetDrawUniforms(program, meshToClip, targetSize);
  mesh.Mesh->Draw(mesh.First, mesh.Count);
  program.release();
  gl->glDisable(GL_BLEND);
  gl->glDrawBuffers(1, parts);
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}
