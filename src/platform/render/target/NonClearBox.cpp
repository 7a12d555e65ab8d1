/*
 * Finds the box of non-zero texels by reading the attachment back in bands and scanning each row
 * from both ends. The previous read framebuffer binding is saved first and restored last.
 */
#include "render/target/NonClearBox.h"

#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

QRect NonClearBox(GLuint framebuffer, GLenum attachment, QSize size) {
  constexpr int kBandTexels = 64 << 10;
  // A width of 1000 gives 65 rows a band; a width above 65536 still gives one.
  const int bandRows = std::max(1, kBandTexels / size.width());
  std::vector<std::uint32_t> band(std::size_t(bandRows) * std::size_t(size.width()));
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  GLint read = 0;
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl->glReadBuffer(attachment);
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const auto clear = [](std::uint32_t texel) { return texel == 0; };
  QRect box;
  for (int first = 0; first < size.height(); first += bandRows) {
    const int rows = std::min(bandRows, size.height() - first);
    gl->glReadPixels(0, first, size.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    for (int y = 0; y < rows; ++y) {
      const auto row = band.begin() + std::ptrdiff_t(y) * size.width();
      const auto end = row + size.width();
      const auto left = std::find_if_not(row, end, clear);
      if (left == end) continue;
      // The search from the right stops one past the last non-clear texel: with texels 3 and 7
      // set, left is 3, right 8, the width 5.
      const auto right =
          std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(left), clear)
              .base();
      box |= QRect(int(left - row), first + y, int(right - left), 1);
    }
  }
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  return box;
}
