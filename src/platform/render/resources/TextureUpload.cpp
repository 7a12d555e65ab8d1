#include "render/resources/TextureUpload.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLPixelTransferOptions>

namespace {

// Premultiplied ARGB32 holds each pixel as the 32-bit value 0xAARRGGBB: in memory blue,
// green, red, alpha on a little-endian machine. There it is handed over as RGBA bytes, the
// order in which a software rasteriser (llvmpipe) keeps an RGBA8 texture, so that it is
// copied as it lies rather than converted texel by texel (a third less time for a
// 3840 x 2160 picture), and the texture swaps red and blue back when it is sampled.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr auto kPixelFormat = QOpenGLTexture::RGBA;
constexpr auto kPixelType = QOpenGLTexture::UInt8;
constexpr bool kRedBlueSwapped = true;
#else
constexpr auto kPixelFormat = QOpenGLTexture::BGRA;
constexpr auto kPixelType = QOpenGLTexture::UInt32_RGBA8_Rev;
constexpr bool kRedBlueSwapped = false;
#endif

std::unique_ptr<QOpenGLTexture> NewTexture(QSize size) {
  auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
  texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
  texture->setSize(size.width(), size.height());
  texture->setMipLevels(1);
  texture->allocateStorage(kPixelFormat, kPixelType);
  texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  texture->setWrapMode(QOpenGLTexture::ClampToEdge);
  if (kRedBlueSwapped) {
    texture->setSwizzleMask(QOpenGLTexture::BlueValue, QOpenGLTexture::GreenValue,
                            QOpenGLTexture::RedValue, QOpenGLTexture::AlphaValue);
  }
  return texture;
}

}  // namespace

void UploadTextureRows(std::unique_ptr<QOpenGLTexture>& texture, const QImage& picture,
                       int firstRow, int rowCount) {
  if (!texture || texture->width() != picture.width() || texture->height() != picture.height()) {
    texture = NewTexture(picture.size());
  }
  QOpenGLPixelTransferOptions options;
  options.setAlignment(4);
  options.setRowLength(int(picture.bytesPerLine() / 4));
  texture->setData(0, firstRow, 0, picture.width(), rowCount, 1, 0, kPixelFormat, kPixelType,
                   picture.constScanLine(firstRow), &options);
}

void UploadTexture(std::unique_ptr<QOpenGLTexture>& texture, const QImage& picture) {
  if (picture.isNull()) {
    texture.reset();
    return;
  }
  // Converting shares the data when the format is already the uploaded one.
  const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  UploadTextureRows(texture, premultiplied, 0, premultiplied.height());
}

void UploadRgbaBytes(GLuint texture, const QImage& picture) {
  QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
  gl->glBindTexture(GL_TEXTURE_2D, texture);
  gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(picture.bytesPerLine() / 4));
  gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width(), picture.height(), GL_RGBA,
                      GL_UNSIGNED_BYTE, picture.constBits());
  gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl->glBindTexture(GL_TEXTURE_2D, 0);
}
