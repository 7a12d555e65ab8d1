#include "render/OffscreenTarget.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace {

constexpr int kSamples = 4;

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

}  // namespace

void TOffscreenTarget::Begin(QSize size, TAlphaColor color) {
  if (!FMultisampled || FMultisampled->size() != size) {
    QOpenGLFramebufferObjectFormat format;
    format.setSamples(kSamples);
    format.setInternalTextureFormat(GL_RGBA8);
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    FMultisampled = std::make_unique<QOpenGLFramebufferObject>(size, format);
  }
  FMultisampled->bind();
  GL()->glViewport(0, 0, size.width(), size.height());
  // The clear colour is premultiplied like everything drawn over it.
  const float alpha = float(color >> 24) / 255.0f;
  GL()->glClearColor(float((color >> 16) & 0xFF) / 255.0f * alpha,
                     float((color >> 8) & 0xFF) / 255.0f * alpha,
                     float(color & 0xFF) / 255.0f * alpha, alpha);
  GL()->glClearDepthf(1);
  GL()->glDepthMask(GL_TRUE);
  GL()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TOffscreenTarget::ResolveInto(GLuint framebuffer, QRect area) {
  const QRect r = area.isEmpty() ? QRect(QPoint(0, 0), FMultisampled->size()) : area;
  GL()->glBindFramebuffer(GL_READ_FRAMEBUFFER, FMultisampled->handle());
  GL()->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  GL()->glBlitFramebuffer(r.left(), r.top(), r.right() + 1, r.bottom() + 1, r.left(), r.top(),
                          r.right() + 1, r.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  GL()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}
