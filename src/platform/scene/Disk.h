#pragma once

#include "scene/Shape3D.h"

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

 private:
  int FAxes = 12, FCap = 1;
};

// The ring's mesh for A columns and C rings: face one (normal -Y, vertices 0..N-1 with
// N = (A + 1) C + 1, centre last) then face two (normal +Y), the same vertices shifted
// by N with each triangle reversed. A point (x, 0, z) has texture coordinate
// (0.5 + x, 0.5 - z).
TMeshData BuildDiskMesh(int axes, int cap);

// Where ring i's triangles begin among face one's indices (0 <= i <= C; i = C gives the
// face's count): the middle ring's 3 A indices come first, then 6 A for each other.
constexpr int DiskRingFirstIndex(int axes, int ring) {
  return ring == 0 ? 0 : 3 * axes + 6 * axes * (ring - 1);
}
