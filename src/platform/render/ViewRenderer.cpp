#include "render/ViewRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/TextureUpload.h"

void TViewRenderer::SetBackground(const TPictureHandle& picture) {
  UploadTexture(FBackground, picture.Picture());
  picture.Release();
  FStretched.reset();
}

GLuint TViewRenderer::StretchedBackground(QSize size) {
  if (!FStretched || FStretched->size() != size) {
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    FStretched = std::make_unique<QOpenGLFramebufferObject>(size, format);
    FStretched->bind();
    QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
    gl->glViewport(0, 0, size.width(), size.height());
    gl->glClearColor(0, 0, 0, 0);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    FQuad.Draw(FBackground->textureId(), true, TComposition::Over);
  }
  return FStretched->texture();
}

// The scene is resolved straight into the frame and the background laid under it, which
// gives the pixels of the scene laid over the background (premultiplied source-over is
// associative) with one full-frame pass and no intermediate picture.
void TViewRenderer::DrawFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                              QSize size, GLuint framebuffer) {
  if (!IsValid() || size.isEmpty()) return;
  const GLuint background = FBackground ? StretchedBackground(size) : 0;
  FTarget.Begin(size, color);
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(framebuffer);
  if (background) FQuad.Draw(background, false, TComposition::Under);
}

QImage TViewRenderer::RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                                  QSize size) {
  if (!IsValid() || size.isEmpty()) return {};
  FTarget.Begin(size, color);
  FScene.Draw(scene, camera, size);
  return FTarget.ToImage();
}
