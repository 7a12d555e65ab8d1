#pragma once

#include <QImage>
#include <QOpenGLTexture>
#include <memory>

// Uploads a picture as an RGBA8 texture, top row first (v = 0 at the picture's top),
// colour premultiplied by alpha, sampled bilinearly without mipmaps and clamped to edge.
// A picture already in ARGB32 premultiplied form is uploaded as it lies in memory,
// anything else is converted once. Reuses the texture when its size fits; a null
// picture gives no texture. Needs a current OpenGL context.
void UploadTexture(std::unique_ptr<QOpenGLTexture>& texture, const QImage& picture);

// The same for rows [firstRow, firstRow + rowCount) of the picture alone, so that a large
// picture can be uploaded a band at a time; the texture is made at the picture's size if
// it is not. The picture must be ARGB32 premultiplied.
void UploadTextureRows(std::unique_ptr<QOpenGLTexture>& texture, const QImage& picture,
                       int firstRow, int rowCount);

// Fills the whole of texture (an RGBA8 texture of the picture's size, such as a
// framebuffer's) with picture's bytes as they lie, read as R, G, B, A (an RGBA8888 picture),
// its first row the texture's row 0.
void UploadRgbaBytes(GLuint texture, const QImage& picture);
