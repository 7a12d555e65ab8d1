/*
 * Builds a sphere of diameter 1 as a grid of latitude rows and longitude columns, and rebuilds the
 * whole mesh when a subdivision count changes. BuildSphereMesh sizes the vertex array first, then
 * AddSphereRow fills it by index, from the pole at y = -0.5 to the one at y = 0.5.
 */
#include "scene/Sphere.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinAxes = 3, kMaxAxes = 50;
// At least 2 rows keep row 0 and the last row distinct, which AddSphereRow's branches need to
// close both poles.
constexpr int kMinHeight = 2, kMaxHeight = 50;

// Position on the sphere of diameter 1 at latitude phi and longitude theta (degrees).
TMeshVertex SphereVertex(float phi, float theta, QVector2D texCoord) {
  const float p = qDegreesToRadians(phi), t = qDegreesToRadians(theta);
  const QVector3D unit(std::cos(p) * std::cos(t), std::sin(p), std::cos(p) * std::sin(t));
  return {0.5f * unit, unit.normalized(), texCoord};
}

void AddTriangle(TMeshData& mesh, int a, int b, int c) {
  mesh.Indices.insert(mesh.Indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
}

// Row h's vertices at latitude phi, with the triangles that hang from them.
void AddSphereRow(TMeshData& mesh, int axes, int height, int h, float phi) {
  const int w = axes + 1;
  const float v = float(h) / float(height);
  float theta = 0;
  for (int a = 0; a < axes; ++a, theta += 360.0f / float(axes)) {
    TMeshVertex& vertex = mesh.Vertices[a + h * w];
    vertex = SphereVertex(phi, theta, {float(a) / float(axes), v});
    // The seam column repeats column 0 with u = 1, so the last column's texture runs on to 1
    // instead of back to 0.
    if (a == 0) mesh.Vertices[axes + h * w] = {vertex.Position, vertex.Normal, {1, v}};
    // Each triangle at a pole has its own pole vertex, with u in the middle of its column: with 12
    // axes, column 0 gets 0.5 / 12, about 0.042.
    const float poleU = (float(a) + 0.5f) / float(axes);
    if (h == 0) {
      vertex.TexCoord = {poleU, 0};
      AddTriangle(mesh, a, a + 1 + w, a + w);
    } else if (h == height - 1) {
      mesh.Vertices[a + height * w] = {{0, 0.5f, 0}, {0, 1, 0}, {poleU, 1}};
      AddTriangle(mesh, a + h * w, a + 1 + h * w, a + (h + 1) * w);
    } else {
      AddTriangle(mesh, a + h * w, a + 1 + (h + 1) * w, a + (h + 1) * w);
      AddTriangle(mesh, a + h * w, a + 1 + h * w, a + 1 + (h + 1) * w);
    }
  }
}

}  // namespace

TMeshData BuildSphereMesh(int axes, int height) {
  TMeshData mesh;
  // One less than a full grid, since the far pole's row has no seam vertex: 12 axes and height 8
  // give 13 * 9 - 1 = 116.
  mesh.Vertices.resize(std::size_t((axes + 1) * (height + 1) - 1));
  mesh.Indices.reserve(std::size_t(6 * axes * (height - 2) + 6 * axes));
  float phi = -90;
  for (int h = 0; h < height; ++h, phi += 180.0f / float(height)) {
    AddSphereRow(mesh, axes, height, h, phi);
  }
  return mesh;
}

TSphere::TSphere(QString name) : TShape3D(std::move(name)) {
  SetMesh(BuildSphereMesh(FAxes, FHeight));
}

void TSphere::SetSubdivisionsAxes(int v) {
  v = std::clamp(v, kMinAxes, kMaxAxes);
  if (v == FAxes) return;
  FAxes = v;
  SetMesh(BuildSphereMesh(FAxes, FHeight));
}

void TSphere::SetSubdivisionsHeight(int v) {
  v = std::clamp(v, kMinHeight, kMaxHeight);
  if (v == FHeight) return;
  FHeight = v;
  SetMesh(BuildSphereMesh(FAxes, FHeight));
}
