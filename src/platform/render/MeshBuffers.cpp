#include "MeshBuffers.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <cstddef>

namespace {

void SetAttribute(QOpenGLExtraFunctions* gl, GLuint location, int size, std::size_t offset) {
  gl->glEnableVertexAttribArray(location);
  gl->glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(TMeshVertex),
                            reinterpret_cast<const void*>(offset));
}

}  // namespace

TMeshBuffers::TMeshBuffers(const TMeshData& mesh) : FIndexCount(int(mesh.Indices.size())) {
  static_assert(sizeof(TMeshVertex) == 8 * sizeof(float), "vertices are packed floats");
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  FVertexArray.create();
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  FVertices.create();
  FVertices.bind();
  FVertices.allocate(mesh.Vertices.data(), int(mesh.Vertices.size() * sizeof(TMeshVertex)));
  FIndices.create();
  FIndices.bind();
  FIndices.allocate(mesh.Indices.data(), int(mesh.Indices.size() * sizeof(std::uint32_t)));
  SetAttribute(gl, 0, 3, offsetof(TMeshVertex, Position));
  SetAttribute(gl, 1, 3, offsetof(TMeshVertex, Normal));
  SetAttribute(gl, 2, 2, offsetof(TMeshVertex, TexCoord));
}

void TMeshBuffers::Draw() {
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  QOpenGLContext::currentContext()->extraFunctions()->glDrawElements(GL_TRIANGLES, FIndexCount,
                                                                     GL_UNSIGNED_INT, nullptr);
}
