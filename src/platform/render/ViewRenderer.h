#pragma once

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLTexture>
#include <memory>

#include "render/OffscreenTarget.h"
#include "render/SceneRenderer.h"
#include "render/ViewQuad.h"
#include "scene/MaterialSource.h"
#include "scene/PictureHandle.h"

// A 3D view's frames: the scene drawn into a multisampled off-screen target cleared to
// the view's colour, laid with premultiplied source-over on the background picture,
// which is stretched over the whole frame (not tiled, aspect not kept). All sizes in
// device pixels. Needs the owning OpenGL context current for every call, its
// destruction included.
class TViewRenderer {
 public:
  TViewRenderer() = default;

  // False when the shaders could not be built; nothing is drawn then.
  bool IsValid() const { return FScene.IsValid() && FQuad.IsValid(); }

  // Uploads the picture drawn behind the scene, then releases its decoded copy; an empty
  // or unreadable picture draws none.
  void SetBackground(const TPictureHandle& picture);

  // Draws a frame into the given framebuffer of the given size.
  void DrawFrame(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size,
                 GLuint framebuffer);

  // See TSceneRenderer::UploadAheadStep.
  bool UploadAheadStep(const TPictureHandle& picture) { return FScene.UploadAheadStep(picture); }
  bool IsUploaded(const TPictureHandle& picture) const { return FScene.IsUploaded(picture); }

  // The scene alone rendered anew, top row first, ARGB32 premultiplied.
  QImage RenderScene(const TScene3D& scene, const TCamera* camera, TAlphaColor color, QSize size);

 private:
  GLuint StretchedBackground(QSize size);

  TSceneRenderer FScene;
  TViewQuad FQuad;
  TOffscreenTarget FTarget;
  std::unique_ptr<QOpenGLTexture> FBackground;
  // The background stretched to the frame's size once, so that a frame reads it 1 : 1.
  std::unique_ptr<QOpenGLFramebufferObject> FStretched;
};
