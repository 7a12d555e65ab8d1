#pragma once

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "MaterialSource.h"

// Where a scene is drawn: colour (RGBA8, premultiplied) and depth with four samples per
// pixel, resolved into a single-sample texture. Made anew when the size changes. Needs
// the owning OpenGL context current, its destruction included.
class TOffscreenTarget {
 public:
  // Binds the multisampled framebuffer at the given device-pixel size, sets the
  // viewport and clears colour to color and depth to 1.
  void Begin(QSize size, TAlphaColor color);
  // Resolves the samples into the single-sample texture.
  void Resolve();

  // The resolved picture: texture id (bottom row first) and a copy, top row first,
  // in ARGB32 premultiplied form.
  GLuint Texture() const { return FResolved->texture(); }
  QImage ToImage() const;

 private:
  std::unique_ptr<QOpenGLFramebufferObject> FMultisampled;
  std::unique_ptr<QOpenGLFramebufferObject> FResolved;
};
