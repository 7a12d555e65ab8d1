#pragma once

#include "Shape3D.h"

// A flat disc of diameter 1 in the XZ plane with two coincident faces; its height is
// always 0.001. SubdivisionsAxes is at least 3, SubdivisionsCap at least 1.
class TDisk : public TShape3D {
 public:
  explicit TDisk(QString name = {});

  int SubdivisionsAxes() const { return FAxes; }
  int SubdivisionsCap() const { return FCap; }
  void SetSubdivisionsAxes(int v);
  void SetSubdivisionsCap(int v);
  void SetHeight(float v) override;

  const TMeshData& Mesh() const override { return FMesh; }

 private:
  int FAxes = 12, FCap = 1;
  TMeshData FMesh;
};

// The ring's mesh for A columns and C rings: face one (normal -Y) then face two (+Y).
TMeshData BuildDiskMesh(int axes, int cap);
