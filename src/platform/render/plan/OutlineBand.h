#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <QVector3D>
#include <cstdint>
#include <vector>

#include "scene/Mesh.h"

// A vertex of the thin band laid along the outline of a convex mesh seen on the screen:
// the mesh vertex on the outline it comes from, how far it is moved off the outline (window
// pixels, y up) and which outline edges decide there which of a pixel's sample points the
// mesh covers: Count edges from First on, in TOutlineBand::Edges, round the outline.
struct TBandVertex {
  TMeshVertex Source;
  float Offset[2];
  std::int32_t First;
  std::int32_t Count;
};

// The band's triangles, and the outline's edges counter-clockwise as lines a, b, c
// (a·x + b·y + c >= 0 inside, the signed distance in window pixels).
struct TOutlineBand {
  std::vector<TBandVertex> Vertices;
  std::vector<QVector3D> Edges;
};

// How far the band reaches on either side of the outline, in window pixels: past where any
// sample point of a pixel centred on it can be.
constexpr float kBandHalfWidth = 0.75f;

// The band around the outline of a convex mesh drawn with meshToClip into a target of
// targetSize device pixels. The outline is the convex hull of the projected vertices,
// which is what the mesh's front faces cover. Each triangle belongs to one outline edge
// and names that edge with the neighbours that come within reach of its pixels; no two
// triangles overlap. Empty when a vertex lies behind the eye or the outline has no area.
TOutlineBand OutlineBand(const TMeshData& mesh, const QMatrix4x4& meshToClip, QSize targetSize);
