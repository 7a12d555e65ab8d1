#pragma once

#include <QOpenGLFramebufferObject>
#include <QRect>
#include <memory>

#include "scene/MaterialSource.h"

// Where a scene is drawn: colour (RGBA8, premultiplied) and depth with four samples per
// pixel. Made anew when the size changes. Needs the owning OpenGL context current, its
// destruction included.
class TOffscreenTarget {
 public:
  // Binds the multisampled framebuffer at the given device-pixel size, sets the
  // viewport and clears colour to color and depth to 1.
  void Begin(QSize size, TAlphaColor color);
  // Resolves the samples into another framebuffer of the same size: those of area alone
  // (framebuffer coordinates, bottom row 0), or all when area is empty.
  void ResolveInto(GLuint framebuffer, QRect area = {});

 private:
  std::unique_ptr<QOpenGLFramebufferObject> FMultisampled;
};
