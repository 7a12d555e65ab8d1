#pragma once

// GLSL 3.30 core sources of the renderer's programs.

// Meshes: per-vertex lighting (the same rule as LitVertexColor) or unlit, times the
// premultiplied texel, times the element's opacity. Attributes: 0 position, 1 normal,
// 2 texture coordinate. The fragment source follows the version line; with BEFORE_RING
// defined and kLayerFetchSource before it, the part of a ring's layer that lies before the
// mesh is laid over its colour.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentSource;

// One texture over the whole viewport from a single triangle without attributes; v can
// be flipped for pictures stored top row first.
extern const char* const kViewQuadVertexShader;
extern const char* const kViewQuadFragmentShader;

// A fragment shader that finds a ring is its version line, the ring's functions and one
// of the mains below.
extern const char* const kFragmentVersion;
// InLayer: a texel of a layer laid over the window from uLayerOrigin on.
extern const char* const kLayerFetchSource;
// What a flat ring gives a pixel, and on which side of the globe it lies (see the source).
extern const char* const kRingSamplesSource;

// The band along a convex mesh's outline (see OutlineBand.h): a pixel there becomes the
// mesh's colour (with the part of a ring before it laid over it) times the share of its
// four sample points that the mesh covers, plus what lies under it (the background, or a
// ring's layer where it reaches) times the rest, with dual-source blending
// (added + held * scale). Follows kLayerFetchSource.
extern const char* const kBandVertexShader;
extern const char* const kBandFragmentMain;

// A flat ring drawn with one sample a pixel: its rim moved out so that thin views of it
// lose no pixel; its colours found into a layer of two parts, all that lies under the
// globe and the ring's part before it (kRingLayerFragmentMain).
extern const char* const kRingVertexShader;
extern const char* const kRingLayerFragmentMain;
