#pragma once

#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <vector>

// Vertex of a mesh in its own frame; texture coordinates (0, 0) at the picture's
// top-left corner, u to the right, v downwards.
struct TMeshVertex {
  QVector3D Position;
  QVector3D Normal;
  QVector2D TexCoord;
};

// Triangles, three indices each; front faces run clockwise on the screen (y down).
struct TMeshData {
  std::vector<TMeshVertex> Vertices;
  std::vector<std::uint32_t> Indices;
};

// The least and greatest vertex coordinate on each axis.
struct TMeshBox {
  QVector3D Min;
  QVector3D Max;

  QVector3D Extent() const { return Max - Min; }
};

// The bounding box of the mesh's vertices; an empty mesh gives a box of zero size.
TMeshBox BoundingBox(const TMeshData& mesh);
