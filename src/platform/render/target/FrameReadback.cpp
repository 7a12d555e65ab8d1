#include "render/target/FrameReadback.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstdint>

// Straight into the picture's area, whose rows then arrive bottom row first and are turned
// over in place: no buffer between, whose fresh memory a first frame would pay for.
void TFrameReadback::Read(QRect area, QImage& picture) {
  if (area.isEmpty()) return;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glPixelStorei(GL_PACK_ROW_LENGTH, GLint(picture.bytesPerLine() / 4));
  const auto row = [&picture, &area](int y) {
    return reinterpret_cast<std::uint32_t*>(picture.scanLine(y)) + area.left();
  };
  gl->glReadPixels(area.left(), picture.height() - area.bottom() - 1, area.width(), area.height(),
                   GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, row(area.top()));
  gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  for (int top = area.top(), bottom = area.bottom(); top < bottom; ++top, --bottom) {
    std::swap_ranges(row(top), row(top) + area.width(), row(bottom));
  }
}
