#include "ViewRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "TextureUpload.h"

void TViewRenderer::SetBackground(const QImage& picture) { UploadTexture(FBackground, picture); }

void TViewRenderer::RenderOffscreen(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                    QSize size) {
  FTarget.Begin(size, color);
  FScene.Draw(scene, camera, size);
  FTarget.Resolve();
}

void TViewRenderer::DrawFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                              QSize size, GLuint framebuffer) {
  if (!IsValid() || size.isEmpty()) return;
  RenderOffscreen(scene, camera, color, size);
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl->glViewport(0, 0, size.width(), size.height());
  gl->glClearColor(0, 0, 0, 0);
  gl->glClear(GL_COLOR_BUFFER_BIT);
  if (FBackground) FQuad.Draw(FBackground->textureId(), true);
  FQuad.Draw(FTarget.Texture(), false);
}

QImage TViewRenderer::RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                  QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  RenderOffscreen(scene, camera, color, size);
  return FTarget.ToImage();
}
