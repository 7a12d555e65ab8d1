#pragma once

#include "scene/Shape3D.h"

// A globe of diameter 1 around its origin, poles on the Y axis; the pole at y = -0.5
// carries v = 0. SubdivisionsAxes is kept in 3..50, SubdivisionsHeight in 2..50.
class TSphere : public TShape3D {
 public:
  explicit TSphere(QString name = {});

  int SubdivisionsAxes() const { return FAxes; }
  int SubdivisionsHeight() const { return FHeight; }
  void SetSubdivisionsAxes(int v);
  void SetSubdivisionsHeight(int v);

 private:
  int FAxes = 16, FHeight = 12;
};

// The globe's mesh for A columns and H rows: W (H + 1) - 1 vertices with W = A + 1,
// 6 A (H - 2) + 6 A indices. Front faces run clockwise seen from outside.
TMeshData BuildSphereMesh(int axes, int height);
