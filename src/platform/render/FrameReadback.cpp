#include "render/FrameReadback.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <cstring>

void TFrameReadback::Read(QRect area, QImage& picture) {
  if (area.isEmpty()) return;
  const int width = area.width(), height = area.height();
  FRows.resize(std::size_t(width) * std::size_t(height));
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  gl->glReadPixels(area.left(), picture.height() - area.bottom() - 1, width, height, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, FRows.data());
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(picture.scanLine(area.bottom() - row));
    std::memcpy(line + area.left(), FRows.data() + std::size_t(row) * std::size_t(width),
                std::size_t(width) * sizeof(std::uint32_t));
  }
}
