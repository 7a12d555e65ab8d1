/*
 * Puts a planned outline band into a vertex buffer and its edges into a one-row texture, then
 * draws them as triangles. Upload must come before Draw in each frame, since Draw takes its count
 * from the last upload. The vertex array and buffer object are made once, while their contents are
 * replaced by every upload.
 */
#include "render/globe/BandBuffers.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <cstddef>

namespace {

void SetAttribute(QOpenGLExtraFunctions* gl, GLuint location, int size, std::size_t offset) {
  gl->glEnableVertexAttribArray(location);
  gl->glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(TBandVertex),
                            reinterpret_cast<const void*>(offset));
}

}  // namespace

void TBandBuffers::Upload(const TOutlineBand& outline) {
  const std::vector<TBandVertex>& band = outline.Vertices;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  // The vertex array remembers the buffer object and not its contents, so this layout still holds
  // after later uploads allocate the same buffer again.
  if (!FVertexArray.isCreated()) {
    FVertexArray.create();
    QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
    FVertices.create();
    FVertices.setUsagePattern(QOpenGLBuffer::StreamDraw);
    FVertices.bind();
    SetAttribute(gl, 0, 3, offsetof(TBandVertex, Source) + offsetof(TMeshVertex, Position));
    SetAttribute(gl, 1, 3, offsetof(TBandVertex, Source) + offsetof(TMeshVertex, Normal));
    SetAttribute(gl, 2, 2, offsetof(TBandVertex, Source) + offsetof(TMeshVertex, TexCoord));
    SetAttribute(gl, 3, 2, offsetof(TBandVertex, Offset));
    gl->glEnableVertexAttribArray(4);
    // The integer variant hands First and the int after it to the shader unconverted;
    // glVertexAttribPointer would turn them into floats.
    gl->glVertexAttribIPointer(4, 2, GL_INT, sizeof(TBandVertex),
                               reinterpret_cast<const void*>(offsetof(TBandVertex, First)));
  }
  static_assert(sizeof(QVector3D) == 3 * sizeof(float), "edges are packed floats");
  const int edgeCount = int(outline.Edges.size());
  // Allocated storage cannot be resized, so another edge count needs a new texture; an equal count
  // only overwrites the texels.
  if (!FEdges || FEdges->width() != edgeCount) {
    FEdges = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    FEdges->setFormat(QOpenGLTexture::RGB32F);
    FEdges->setSize(edgeCount, 1);
    FEdges->setMipLevels(1);
    FEdges->allocateStorage(QOpenGLTexture::RGB, QOpenGLTexture::Float32);
    // A linear filter could mix neighbouring edges into one that does not exist.
    FEdges->setMinMagFilters(QOpenGLTexture::Nearest, QOpenGLTexture::Nearest);
  }
  FEdges->setData(QOpenGLTexture::RGB, QOpenGLTexture::Float32, outline.Edges.data());
  FVertices.bind();
  FVertices.allocate(band.data(), int(band.size() * sizeof(TBandVertex)));
  FVertexCount = int(band.size());
}

void TBandBuffers::Draw(int edgeUnit) {
  // Also covers a Draw before any Upload, when FEdges is still null.
  if (FVertexCount == 0) return;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  FEdges->bind(GLuint(edgeUnit));
  // Binding the edges left their unit active.
  gl->glActiveTexture(GL_TEXTURE0);
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  gl->glDrawArrays(GL_TRIANGLES, 0, FVertexCount);
}
