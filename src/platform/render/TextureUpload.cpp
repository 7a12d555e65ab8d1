/*
 * Copies picture rows from memory into a texture that the caller owns through a unique_ptr. The
 * whole-picture upload converts the format and then goes through the row upload, which makes or
 * replaces the texture as needed.
 */
#include "render/TextureUpload.h"

#include <QOpenGLPixelTransferOptions>

namespace {

// Size, format and level count have to be set before the storage is allocated, as they are fixed
// from then on.
std::unique_ptr<QOpenGLTexture> NewTexture(QSize size) {
  auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
  texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
  texture->setSize(size.width(), size.height());
  texture->setMipLevels(1);
  texture->allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev);
  texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  texture->setWrapMode(QOpenGLTexture::ClampToEdge);
  return texture;
}

}  // namespace

void UploadTextureRows(std::unique_ptr<QOpenGLTexture>& texture, const QImage& picture,
                       int firstRow, int rowCount) {
  // A change of size replaces the texture, and rows uploaded earlier go with it, so the bands of
  // one picture must all come from an image of the same size.
  if (!texture || texture->width() != picture.width() || texture->height() != picture.height()) {
    texture = NewTexture(picture.size());
  }
  QOpenGLPixelTransferOptions options;
  options.setAlignment(4);
  // The row length counts pixels, not bytes: 400 bytes per line give 100.
  options.setRowLength(int(picture.bytesPerLine() / 4));
  texture->setData(0, firstRow, 0, picture.width(), rowCount, 1, 0, QOpenGLTexture::BGRA,
                   QOpenGLTexture::UInt32_RGBA8_Rev, picture.constScanLine(firstRow), &options);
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
