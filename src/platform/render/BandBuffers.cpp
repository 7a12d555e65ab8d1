#include "render/BandBuffers.h"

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

TBandBuffers::~TBandBuffers() {
  if (FEdges) QOpenGLContext::currentContext()->extraFunctions()->glDeleteTextures(1, &FEdges);
}

void TBandBuffers::Upload(const TOutlineBand& outline) {
  const std::vector<TBandVertex>& band = outline.Vertices;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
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
    gl->glVertexAttribIPointer(4, 2, GL_INT, sizeof(TBandVertex),
                               reinterpret_cast<const void*>(offsetof(TBandVertex, First)));
    gl->glGenTextures(1, &FEdges);
    gl->glBindTexture(GL_TEXTURE_2D, FEdges);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  }
  static_assert(sizeof(QVector3D) == 3 * sizeof(float), "edges are packed floats");
  gl->glBindTexture(GL_TEXTURE_2D, FEdges);
  gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, GLsizei(outline.Edges.size()), 1, 0, GL_RGB,
                   GL_FLOAT, outline.Edges.data());
  FVertices.bind();
  FVertices.allocate(band.data(), int(band.size() * sizeof(TBandVertex)));
  FVertexCount = int(band.size());
}

void TBandBuffers::Draw(int edgeUnit) {
  if (FVertexCount == 0) return;
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  gl->glActiveTexture(GLenum(GL_TEXTURE0 + edgeUnit));
  gl->glBindTexture(GL_TEXTURE_2D, FEdges);
  gl->glActiveTexture(GL_TEXTURE0);
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  gl->glDrawArrays(GL_TRIANGLES, 0, FVertexCount);
}
