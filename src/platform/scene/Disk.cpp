#include "scene/Disk.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinAxes = 3, kMinCap = 1;
constexpr float kDiskHeight = 0.001f;

void AddTriangle(TMeshData& mesh, int a, int b, int c) {
  mesh.Indices.insert(mesh.Indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
}

// Ring i of face one: its vertices at radius fraction (i + 1) / cap and the triangles
// that join it to the ring inside it (to the centre for i = 0).
void AddDiskRing(TMeshData& mesh, int axes, int cap, int i) {
  Q_ASSERT(mesh.Indices.size() == std::size_t(DiskRingFirstIndex(axes, i)));
  const int w = axes + 1, centre = w * cap;
  const float f = float(i + 1) / float(cap);
  float theta = 0;
  for (int k = 0; k < axes; ++k, theta += 360.0f / float(axes)) {
    const float t = qDegreesToRadians(theta);
    const float x = 0.5f * f * std::cos(t), z = 0.5f * f * std::sin(t);
    const TMeshVertex vertex{{x, 0, z}, {0, -1, 0}, {0.5f + x, 0.5f - z}};
    mesh.Vertices[k + i * w] = vertex;
    if (k == 0) mesh.Vertices[axes + i * w] = vertex;
    if (i == 0) {
      AddTriangle(mesh, k, centre, k + 1);
    } else {
      AddTriangle(mesh, k + i * w, k + (i - 1) * w, k + 1 + (i - 1) * w);
      AddTriangle(mesh, k + i * w, k + 1 + (i - 1) * w, k + 1 + i * w);
    }
  }
}

// Face two: face one's vertices shifted by n with the normal +Y, and its triangles
// shifted by n with their vertices in reverse order.
void AddSecondFace(TMeshData& mesh, int n) {
  std::copy_n(mesh.Vertices.begin(), n, mesh.Vertices.begin() + n);
  for (int j = n; j < 2 * n; ++j) mesh.Vertices[j].Normal = {0, 1, 0};
  const std::size_t faceOne = mesh.Indices.size();
  for (std::size_t t = 0; t < faceOne; t += 3) {
    AddTriangle(mesh, int(mesh.Indices[t + 2]) + n, int(mesh.Indices[t + 1]) + n,
                int(mesh.Indices[t]) + n);
  }
}

}  // namespace

TMeshData BuildDiskMesh(int axes, int cap) {
  const int n = (axes + 1) * cap + 1;
  TMeshData mesh;
  mesh.Vertices.resize(std::size_t(2 * n));
  mesh.Indices.reserve(std::size_t(2 * DiskRingFirstIndex(axes, cap)));
  for (int i = 0; i < cap; ++i) AddDiskRing(mesh, axes, cap, i);
  mesh.Vertices[n - 1] = {{0, 0, 0}, {0, -1, 0}, {0.5f, 0.5f}};
  AddSecondFace(mesh, n);
  return mesh;
}

TDisk::TDisk(QString name) : TShape3D(std::move(name)) {
  TControl3D::SetHeight(kDiskHeight);
  SetMesh(BuildDiskMesh(FAxes, FCap));
}

void TDisk::SetHeight(float) { TControl3D::SetHeight(kDiskHeight); }

void TDisk::SetSubdivisionsAxes(int v) {
  v = std::max(v, kMinAxes);
  if (v == FAxes) return;
  FAxes = v;
  SetMesh(BuildDiskMesh(FAxes, FCap));
}

void TDisk::SetSubdivisionsCap(int v) {
  v = std::max(v, kMinCap);
  if (v == FCap) return;
  FCap = v;
  SetMesh(BuildDiskMesh(FAxes, FCap));
}
