#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <memory>
#include <vector>

#include "render/plan/OutlineBand.h"

// An outline band in GPU memory, made anew for each frame: attributes 0 position, 1
// normal, 2 texture coordinate (of the outline's mesh vertex), 3 offset, 4 the first edge
// and the count (integers); the edges in a one-row RGB float texture, one texel an edge.
// Needs the owning OpenGL context current, its destruction included.
class TBandBuffers {
 public:
  void Upload(const TOutlineBand& band);
  // Draws the triangles uploaded last, the edges bound to texture unit edgeUnit.
  void Draw(int edgeUnit);

 private:
  QOpenGLVertexArrayObject FVertexArray;
  QOpenGLBuffer FVertices{QOpenGLBuffer::VertexBuffer};
  std::unique_ptr<QOpenGLTexture> FEdges;
  int FVertexCount = 0;
};
