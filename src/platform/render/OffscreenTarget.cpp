#include "OffscreenTarget.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace {

constexpr int kSamples = 4;

std::unique_ptr<QOpenGLFramebufferObject> NewTarget(QSize size, int samples) {
  QOpenGLFramebufferObjectFormat format;
  format.setSamples(samples);
  format.setInternalTextureFormat(GL_RGBA8);
  format.setAttachment(samples > 0 ? QOpenGLFramebufferObject::Depth
                                   : QOpenGLFramebufferObject::NoAttachment);
  return std::make_unique<QOpenGLFramebufferObject>(size, format);
}

}  // namespace

void TOffscreenTarget::Begin(QSize size, TAlphaColor color) {
  if (!FMultisampled || FMultisampled->size() != size) {
    FMultisampled = NewTarget(size, kSamples);
    FResolved = NewTarget(size, 0);
  }
  FMultisampled->bind();
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glViewport(0, 0, size.width(), size.height());
  // The clear colour is premultiplied like everything drawn over it.
  const float alpha = float(color >> 24) / 255.0f;
  gl->glClearColor(float((color >> 16) & 0xFF) / 255.0f * alpha,
                   float((color >> 8) & 0xFF) / 255.0f * alpha,
                   float(color & 0xFF) / 255.0f * alpha, alpha);
  gl->glClearDepthf(1);
  gl->glDepthMask(GL_TRUE);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TOffscreenTarget::Resolve() {
  QOpenGLFramebufferObject::blitFramebuffer(FResolved.get(), FMultisampled.get());
}

QImage TOffscreenTarget::ToImage() const {
  return FResolved->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
