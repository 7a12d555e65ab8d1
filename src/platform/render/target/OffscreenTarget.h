#pragma once

#include <QOpenGLFramebufferObject>
#include <QRect>
#include <QVector2D>
#include <array>
#include <memory>
#include <optional>

#include "scene/MaterialSource.h"

// Where a scene is drawn: colour (RGBA8, premultiplied) and depth, with four samples per
// pixel or one; a target bound for frames that test no depth has none until one does.
// Made anew when the size changes. Needs the owning OpenGL
// context current, its destruction included.
class TOffscreenTarget {
 public:
  enum class TSamples { Four, One };
  explicit TOffscreenTarget(TSamples samples = TSamples::Four) : FSamples(samples) {}

  // Binds the multisampled framebuffer at the given device-pixel size, sets the
  // viewport and clears colour to color and depth to 1. False, with nothing bound, when the
  // framebuffer cannot be made.
  [[nodiscard]] bool Begin(QSize size, TAlphaColor color);
  // Binds the framebuffer at that size, with a depth buffer when depth is true, and sets
  // the viewport; clears nothing. False as Begin.
  [[nodiscard]] bool Bind(QSize size, bool depth = true);
  GLuint Handle() const { return FFramebuffer->handle(); }
  // Lets the framebuffer go; the next Begin or Bind makes it anew.
  void Release() { FFramebuffer.reset(); }
  // Where the four samples lie inside a pixel, from its lower left corner, as the driver
  // places them (nullopt when it cannot tell). Leaves no framebuffer bound.
  static std::optional<std::array<QVector2D, 4>> FourSamplePoints();
  // Resolves the samples into another framebuffer of the same size: those of area alone
  // (framebuffer coordinates, bottom row 0), or all when area is empty.
  void ResolveInto(GLuint framebuffer, QRect area = {});

 private:
  TSamples FSamples;
  std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
};
