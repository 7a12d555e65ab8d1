#pragma once

#include <QImage>
#include <QRect>

// Reads the pixels of an area of the bound read framebuffer into the same area of a
// picture of the framebuffer's size, ARGB32 premultiplied (BGRA packed in 32 bits,
// whatever the byte order), turning the framebuffer's bottom-up rows into the picture's
// top-down ones. Needs the owning OpenGL context current.
class TFrameReadback {
 public:
  // area in picture coordinates (top row 0), inside the picture.
  void Read(QRect area, QImage& picture);
};
