/*
 * Keeps one framebuffer and remakes it only when the size asked for differs. Begin goes through
 * Bind and then clears; after drawing, ResolveInto copies the colour out. ResolveInto and Handle
 * use the framebuffer unchecked, so a Bind or Begin must have succeeded before them.
 */
#include "render/target/OffscreenTarget.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace {

constexpr int kSamples = 4;

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

}  // namespace

bool TOffscreenTarget::Bind(QSize size, bool depth) {
  if (!FFramebuffer || FFramebuffer->size() != size) {
    QOpenGLFramebufferObjectFormat format;
    format.setSamples(FSamples == TSamples::Four ? kSamples : 0);
    format.setInternalTextureFormat(GL_RGBA8);
    if (depth) format.setAttachment(QOpenGLFramebufferObject::Depth);
    FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
  } else if (depth && FFramebuffer->attachment() == QOpenGLFramebufferObject::NoAttachment) {
    // A framebuffer made without depth gains it here at the same size; one that has depth keeps it
    // when a later call asks for none.
    FFramebuffer->setAttachment(QOpenGLFramebufferObject::Depth);
  }
  // One that failed has no framebuffer of its own: drawing would go to the default one.
  if (!FFramebuffer->isValid()) {
    FFramebuffer.reset();
    return false;
  }
  FFramebuffer->bind();
  GL()->glViewport(0, 0, size.width(), size.height());
  return true;
}

bool TOffscreenTarget::Begin(QSize size, TAlphaColor color) {
  if (!Bind(size)) return false;
  // The clear colour is premultiplied like everything drawn over it.
  const float alpha = float(color >> 24) / 255.0f;
  // For example 0x80FF0000 has alpha 128/255, about 0.502, so red is cleared to 0.502 rather than
  // 1.
  GL()->glClearColor(float((color >> 16) & 0xFF) / 255.0f * alpha,
                     float((color >> 8) & 0xFF) / 255.0f * alpha,
                     float(color & 0xFF) / 255.0f * alpha, alpha);
  GL()->glClearDepthf(1);
  // glClear obeys the depth mask: were it left off by earlier drawing, the old depths would stay.
  GL()->glDepthMask(GL_TRUE);
  GL()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

std::optional<std::array<QVector2D, 4>> TOffscreenTarget::FourSamplePoints() {
  QOpenGLFramebufferObjectFormat format;
  format.setSamples(kSamples);
  format.setInternalTextureFormat(GL_RGBA8);
  QOpenGLFramebufferObject probe(QSize(1, 1), format);
  if (!probe.isValid()) return std::nullopt;
  probe.bind();
  std::array<QVector2D, 4> points;
  for (GLuint i = 0; i < 4; ++i) {
    GLfloat point[2] = {0.5f, 0.5f};
    // Sample positions are those of the bound framebuffer, hence the probe; a failed query leaves
    // the pixel's centre.
    GL()->glGetMultisamplefv(GL_SAMPLE_POSITION, i, point);
    points[i] = QVector2D(point[0], point[1]);
  }
  probe.release();
  return points;
}

void TOffscreenTarget::ResolveInto(GLuint framebuffer, QRect area) {
  const QRect r = area.isEmpty() ? QRect(QPoint(0, 0), FFramebuffer->size()) : area;
  GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FFramebuffer->handle());
  GL()->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // QRect's right and bottom are inclusive, the blit's end edges exclusive: left 10 and width 5
  // give right 14, edge 15.
  GL()->glBlitFramebuffer(r.left(), r.top(), r.right() + 1, r.bottom() + 1, r.left(), r.top(),
                          r.right() + 1, r.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  GL()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}
