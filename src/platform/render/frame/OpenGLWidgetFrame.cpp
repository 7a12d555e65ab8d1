// The OpenGL widget's frame (see TFramePath::OpenGL), beside the read-back path's frames in
// ReadBackFrame.cpp.
#include "render/frame/ViewRenderer.h"

// The whole view at four samples, cleared to the view's colour, resolved into framebuffer
// by a blit, the background laid under it there: the pixels of the read-back path's
// four-sample frame, with nothing read back and nothing waited for.
void TViewRenderer::DrawWhole(const TScene3D& scene, const TCamera* camera, TAlphaColor color,
                              QSize size, GLuint framebuffer) {
  if (!IsValid() || size.isEmpty()) return;
  const GLuint background = BackgroundFor(size);
  if (FFailed || !FTarget.Begin(size, color)) {
    FFailed = true;
    return;
  }
  FScene.Draw(scene, camera, size);
  FTarget.ResolveInto(framebuffer);
  if (background) FQuad.Draw(background, false, TComposition::Under);
}
