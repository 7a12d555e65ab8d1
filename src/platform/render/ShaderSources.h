#pragma once

// GLSL 3.30 core sources of the renderer's programs.

// Meshes: per-vertex lighting (the same rule as LitVertexColor) or unlit, times the
// premultiplied texel, times the element's opacity. Attributes: 0 position, 1 normal,
// 2 texture coordinate.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;

// One texture over the whole viewport from a single triangle without attributes; v can
// be flipped for pictures stored top row first.
extern const char* const kViewQuadVertexShader;
extern const char* const kViewQuadFragmentShader;

// The band along a convex mesh's outline (see OutlineBand.h): a pixel there becomes the
// mesh's colour times the share of its four sample points that the mesh covers, plus the
// background times the rest, with dual-source blending (added + held * scale).
extern const char* const kBandVertexShader;
extern const char* const kBandFragmentShader;
