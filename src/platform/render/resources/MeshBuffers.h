#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>

#include "scene/Mesh.h"

// Whether the triangles' winding must be kept: only a mesh drawn without culling (a
// two-sided shape) may have it changed.
enum class TWinding { Keep, Free };

// A mesh in GPU memory: vertices (attributes 0 position, 1 normal, 2 texture
// coordinate) and 32-bit indices, bound together by a vertex array object, triangles in
// the mesh's order. Needs a current OpenGL context to be made, drawn and destroyed.
class TMeshBuffers {
 public:
  TMeshBuffers(const TMeshData& mesh, TWinding winding);

  TWinding Winding() const { return FWinding; }

  // Draws all triangles in index order, or the triangles of indexCount indices from
  // firstIndex on.
  void Draw() { Draw(0, FIndexCount); }
  void Draw(int firstIndex, int indexCount);

 private:
  TWinding FWinding;
  QOpenGLVertexArrayObject FVertexArray;
  QOpenGLBuffer FVertices{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer FIndices{QOpenGLBuffer::IndexBuffer};
  int FIndexCount = 0;
};
