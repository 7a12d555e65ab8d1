/*
 * Copies a mesh into a vertex and an index buffer and draws ranges of its triangles. The
 * constructor records both buffers and the attribute layout in the vertex array object, so drawing
 * needs to bind only that object.
 */
#include "render/resources/MeshBuffers.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstddef>

namespace {

// The attribute refers to whichever vertex buffer is bound at the call, so FVertices must be bound
// first. The offset counts bytes into that buffer.
void SetAttribute(QOpenGLExtraFunctions* gl, GLuint location, int size, std::size_t offset) {
  gl->glEnableVertexAttribArray(location);
  gl->glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(TMeshVertex),
                            reinterpret_cast<const void*>(offset));
}

// Orders by x, then y, then z. Equal positions come before each other in neither direction, as
// std::sort requires.
bool Before(const QVector3D& a, const QVector3D& b) {
  if (a.x() != b.x()) return a.x() < b.x();
  if (a.y() != b.y()) return a.y() < b.y();
  return a.z() < b.z();
}

// Each triangle's indices sorted by vertex position. Coincident triangles (the ring's
// two faces) then reach the rasteriser in the same order and get the same depth to the
// last bit, so both pass the less-or-equal test; their winding is lost.
std::vector<std::uint32_t> SortedIndices(const TMeshData& mesh) {
  std::vector<std::uint32_t> indices = mesh.Indices;
  for (auto t = indices.begin(); t + 2 < indices.end(); t += 3) {
    // If vertices 3, 4, 5 repeat the positions of 0, 1, 2, which are in ascending order, triangles
    // (2, 0, 1) and (3, 5, 4) become (0, 1, 2) and (3, 4, 5).
    std::sort(t, t + 3, [&mesh](std::uint32_t a, std::uint32_t b) {
      return Before(mesh.Vertices[a].Position, mesh.Vertices[b].Position);
    });
  }
  return indices;
}

}  // namespace

TMeshBuffers::TMeshBuffers(const TMeshData& mesh, TWinding winding)
    : FWinding(winding), FIndexCount(int(mesh.Indices.size())) {
  static_assert(sizeof(TMeshVertex) == 8 * sizeof(float), "vertices are packed floats");
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  FVertexArray.create();
  // Bound until the constructor ends: the index buffer binding and the attributes set below are
  // recorded in the bound vertex array.
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  FVertices.create();
  FVertices.bind();
  FVertices.allocate(mesh.Vertices.data(), int(mesh.Vertices.size() * sizeof(TMeshVertex)));
  FIndices.create();
  FIndices.bind();
  const std::vector<std::uint32_t> indices =
      winding == TWinding::Free ? SortedIndices(mesh) : mesh.Indices;
  FIndices.allocate(indices.data(), int(indices.size() * sizeof(std::uint32_t)));
  SetAttribute(gl, 0, 3, offsetof(TMeshVertex, Position));
  SetAttribute(gl, 1, 3, offsetof(TMeshVertex, Normal));
  SetAttribute(gl, 2, 2, offsetof(TMeshVertex, TexCoord));
}

void TMeshBuffers::Draw(int firstIndex, int indexCount) {
  // A range past the end is cut short: of 12 indices, a call for 6 from 9 on draws 3, and one from
  // 20 on draws none.
  const int first = std::clamp(firstIndex, 0, FIndexCount);
  const int count = std::clamp(indexCount, 0, FIndexCount - first);
  QOpenGLVertexArrayObject::Binder binder(&FVertexArray);
  QOpenGLContext::currentContext()->extraFunctions()->glDrawElements(
      GL_TRIANGLES, count, GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(std::size_t(first) * sizeof(std::uint32_t)));
}
