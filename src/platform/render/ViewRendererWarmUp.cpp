#include <QOpenGLFramebufferObject>

#include "render/ViewRenderer.h"

bool TViewRenderer::WarmUpRings() {
  // Whole four-sample frames use none of the ring layer's shaders.
  if (FPath == TFramePath::OpenGL) return true;
  using TKind = TSceneRenderer::TPictureKind;
  const std::vector<TPictureHandle> globes = FScene.UploadedPictures(TKind::Opaque);
  const std::vector<TPictureHandle> rings = FScene.UploadedPictures(TKind::Turned);
  if (globes.empty() || rings.empty()) return false;
  // Made as a frame's target and background are; neither side a power of two, as a
  // view's, which the driver's shaders tell apart.
  const QSize size(97, 65);
  TOffscreenTarget target(TOffscreenTarget::TSamples::One);
  QOpenGLFramebufferObjectFormat format;
  format.setInternalTextureFormat(GL_RGBA8);
  QOpenGLFramebufferObject background(size, format);
  if (!background.isValid()) return true;  // nothing to warm up where nothing can be drawn
  target.Bind(size, false);
  for (const TPictureHandle& ring : rings) {
    FScene.WarmUpRing(globes.front(), ring, size, background.texture());
  }
  return true;
}
