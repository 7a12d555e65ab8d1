#pragma once

#include <QMatrix4x4>
#include <cstdint>

#include "scene/Control3D.h"
#include "scene/MaterialSource.h"
#include "scene/Mesh.h"

// How a mesh is fitted into its element's Width x Height x Depth box.
enum class TMeshWrapMode { Original, Fit, Stretch };

// A 3D element drawn as a mesh with a material.
class TShape3D : public TControl3D {
 public:
  using TControl3D::TControl3D;

  TMaterialSource* MaterialSource() const { return FMaterialSource; }
  // Takes effect from the next frame; requests no redraw by itself.
  void SetMaterialSource(TMaterialSource* material) { FMaterialSource = material; }

  bool TwoSide = false;
  bool HitTest = true;
  TMeshWrapMode WrapMode = TMeshWrapMode::Stretch;

  const TMeshData& Mesh() const { return FMesh; }
  // Changes with every new mesh, so a renderer knows when to upload it again.
  std::uint64_t MeshVersion() const { return FMeshVersion; }
  // Carries the mesh into the element's box, before the absolute transform.
  QMatrix4x4 MeshMatrix() const;
  // Mesh matrix followed by the absolute transform: mesh frame to view frame.
  QMatrix4x4 MeshToViewMatrix() const { return AbsoluteMatrix() * MeshMatrix(); }

 protected:
  void SetMesh(TMeshData mesh);

 private:
  TMaterialSource* FMaterialSource = nullptr;
  TMeshData FMesh;
  TMeshBox FMeshBox;
  std::uint64_t FMeshVersion = 0;
};
