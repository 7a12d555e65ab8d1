#pragma once

// GLSL 3.30 core sources of the globe's passes.

// Meshes: per-vertex lighting (the same rule as LitVertexColor) or unlit, times the
// premultiplied texel, times the element's opacity. Attributes: 0 position, 1 normal,
// 2 texture coordinate. The fragment source follows the version line; with BEFORE_RING
// defined and kLayerFetchSource before it, the part of a ring's layer that lies before the
// mesh is laid over its colour.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentSource;

// The band along a convex mesh's outline (see OutlineBand.h): a pixel there becomes the
// mesh's colour (with the part of a ring before it laid over it) times the share of its
// four sample points that the mesh covers, plus what lies under it (the background, or a
// ring's layer where it reaches) times the rest, with dual-source blending
// (added + held * scale). Follows kLayerFetchSource.
extern const char* const kBandVertexShader;
extern const char* const kBandFragmentMain;
