#pragma once

// GLSL 3.30 core sources of the ring's layer. A fragment source built of pieces is
// kFragmentVersion (resources/ProgramBuild.h), its defines, then its pieces.

// InLayer: a texel of a layer laid over the window from uLayerOrigin on. Before any other
// piece that reads a layer or its origin.
extern const char* const kLayerFetchSource;
// What a flat ring gives a pixel, and on which side of the globe it lies (see the source).
// After kLayerFetchSource.
extern const char* const kRingSamplesSource;

// A flat ring drawn with one sample a pixel: its rim moved out so that thin views of it
// lose no pixel; its colours found into a layer of two parts, all that lies under the
// globe and the ring's part before it (kRingLayerFragmentMain, after kRingSamplesSource;
// with BESIDE_GLOBE defined, the part before it clear, for pixels the globe cannot reach).
extern const char* const kRingVertexShader;
extern const char* const kRingLayerFragmentMain;
