#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>

#include "Mesh.h"

// A mesh in GPU memory: vertices (attributes 0 position, 1 normal, 2 texture
// coordinate) and 32-bit indices, bound together by a vertex array object. Needs a
// current OpenGL context to be made, drawn and destroyed.
class TMeshBuffers {
 public:
  explicit TMeshBuffers(const TMeshData& mesh);

  // Draws all triangles in index order.
  void Draw();

 private:
  QOpenGLVertexArrayObject FVertexArray;
  QOpenGLBuffer FVertices{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer FIndices{QOpenGLBuffer::IndexBuffer};
  int FIndexCount = 0;
};
