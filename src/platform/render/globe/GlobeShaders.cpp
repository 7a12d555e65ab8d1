/*
 * Holds the GLSL text of two passes: one draws textured meshes, lit per vertex or unlit, and the
 * other then corrects the pixels along the globe's outline. The second relies on the colours the
 * first left in the target, so it must come after it. Both vertex stages light by the same rule,
 * so that a band pixel gets the globe's own colour. The fragment texts carry no version line, and
 * where they call InLayer, text placed ahead must define it.
 */
#include "render/globe/GlobeShaders.h"

// The light vector points away from the light, hence the minus: a normal (0, 0, 1) under light
// travelling along (0, 0, -1) gives k = 1, and a normal turned away is held at 0. Alpha stays 1
// and rgb is clamped, so the product with a premultiplied texel is still premultiplied.
const char* const kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;

uniform mat4 uMeshToClip;
uniform mat3 uNormalToScene;   // inverse transpose of the mesh-to-scene matrix
uniform bool uLit;
uniform vec3 uLightDirection;  // unit, where the light travels, scene frame
uniform vec3 uBaseColor;       // emissive + ambient
uniform vec3 uDiffuseLight;    // light colour * diffuse

// The same vertices give the same position bit for bit, whatever else differs (the
// ring's two faces differ in their normals).
invariant gl_Position;

// Centroid: a pixel on a triangle's edge takes its colour and texel from inside the
// triangle, never from beyond it (across the map's seam, say).
centroid out vec4 vColor;
centroid out vec2 vTexCoord;

void main() {
  gl_Position = uMeshToClip * vec4(aPosition, 1.0);
  vTexCoord = aTexCoord;
  vColor = vec4(1.0);  // unused when unlit
  if (uLit) {
    vec3 n = normalize(uNormalToScene * aNormal);
    float k = max(0.0, -dot(n, uLightDirection));
    vColor.rgb = clamp(uBaseColor + k * uDiffuseLight, 0.0, 1.0);
  }
}
)";

// Opacity scales all four channels because the colour is premultiplied. The ring's part is laid on
// after that, so the mesh's opacity does not fade it; where its alpha is 0.25, three quarters of
// the mesh's colour remain.
const char* const kMeshFragmentSource = R"(
centroid in vec4 vColor;
centroid in vec2 vTexCoord;

uniform sampler2D uTexture;  // premultiplied
uniform bool uLit;
uniform float uOpacity;
#ifdef BEFORE_RING
uniform sampler2D uRingBefore;  // the part of a ring's layer that lies before the shape
#endif

out vec4 fragColor;

void main() {
  // Unlit, the texel is taken as it is: interpolating a constant white is not exact.
  vec4 texel = texture(uTexture, vTexCoord);
  fragColor = (uLit ? vColor * texel : texel) * uOpacity;
#ifdef BEFORE_RING
  vec4 before;
  InLayer(uRingBefore, floor(gl_FragCoord.xy), before);
  fragColor = before + fragColor * (1.0 - before.a);
#endif
}
)";

// Clip space is 2 units wide and is divided by w later, so the offset is scaled by 2 / uTargetSize
// and by w: 2 pixels in a target 800 wide become 0.005 after the division, at any depth. Only the
// position moves; light and texel stay those of the outline point.
const char* const kBandVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec2 aOffset;
layout(location = 4) in ivec2 aEdges;  // first, count

uniform mat4 uMeshToClip;
uniform mat3 uNormalToScene;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uBaseColor;
uniform vec3 uDiffuseLight;
uniform vec2 uTargetSize;

out vec4 vColor;
out vec2 vTexCoord;
flat out ivec2 vEdges;

void main() {
  vec4 clip = uMeshToClip * vec4(aPosition, 1.0);
  // Moved off the outline by a number of window pixels, at the outline's depth.
  clip.xy += aOffset * 2.0 / uTargetSize * clip.w;
  gl_Position = clip;
  vTexCoord = aTexCoord;
  vColor = vec4(1.0);
  if (uLit) {
    vec3 n = normalize(uNormalToScene * aNormal);
    float k = max(0.0, -dot(n, uLightDirection));
    vColor.rgb = clamp(uBaseColor + k * uDiffuseLight, 0.0, 1.0);
  }
  vEdges = aEdges;
}
)";

// With three samples and the middle inside, the held globe colour is kept by 0.75 and a quarter of
// Under is added. With one sample inside and the middle outside, a quarter of Globe is added to
// 0.75 of what is held. A pixel must be blended only once, since a second blend would take the
// mixed colour for a pure one. Edge numbers wrap round the closed outline: first 98, count 4 of
// 100 reads 98, 99, 0, 1.
const char* const kBandFragmentMain = R"(
in vec4 vColor;
in vec2 vTexCoord;
flat in ivec2 vEdges;

uniform sampler2D uTexture;  // premultiplied
uniform sampler2D uEdges;    // the outline's edges as lines, inside >= 0
uniform sampler2D uBackground;  // premultiplied, the target's size, bottom row first
uniform bool uHasBackground;
uniform bool uLit;
uniform bool uRinged;  // a ring lies about the globe, the two parts of its layer bound:
uniform sampler2D uRingUnder;   // all but the globe: the background and the whole ring
uniform sampler2D uRingBefore;  // the ring's pixels that lie before the globe
uniform vec2 uSamplePoints[4];  // inside a pixel, from its lower left corner

// Blended as added + held * scale.
layout(location = 0, index = 0) out vec4 added;
layout(location = 0, index = 1) out vec4 scale;

// Which of the pixel's four sample points lie inside every edge that the pixel's part of
// the band names, and whether its middle does: each edge read once for all five.
void Inside(vec2 corner, out bvec4 samples, out bool middle) {
  int edgeCount = textureSize(uEdges, 0).x;
  samples = bvec4(true);
  middle = true;
  for (int e = 0; e < vEdges.y; ++e) {
    vec3 edge = texelFetch(uEdges, ivec2((vEdges.x + e) % edgeCount, 0), 0).xyz;
    for (int i = 0; i < 4; ++i) {
      if (dot(edge, vec3(corner + uSamplePoints[i], 1.0)) < 0.0) samples[i] = false;
    }
    if (dot(edge, vec3(gl_FragCoord.xy, 1.0)) < 0.0) middle = false;
  }
}

// What the pixel shows without the globe.
vec4 Under(vec2 corner) {
  vec4 under;
  if (uRinged && InLayer(uRingUnder, corner, under)) return under;
  return uHasBackground ? texelFetch(uBackground, ivec2(corner), 0) : vec4(0.0);
}

// The globe's colour with the ring's part before it laid over it, as the globe is drawn.
vec4 Globe(vec2 corner) {
  vec4 texel = texture(uTexture, vTexCoord);
  vec4 globe = uLit ? vColor * texel : texel;
  vec4 before;
  if (uRinged && InLayer(uRingBefore, corner, before)) globe = before + globe * (1.0 - before.a);
  return globe;
}

void main() {
  vec2 corner = floor(gl_FragCoord.xy);
  bvec4 samples;
  bool middle;
  Inside(corner, samples, middle);
  float covered = dot(vec4(samples), vec4(1.0));
  // Wholly inside or outside: the pixel is right as it is.
  if (covered == 0.0 || covered == 4.0) discard;
  float coverage = covered / 4.0;
  // The globe was drawn on the pixels whose middle it covers; the others hold what lies
  // under it.
  if (middle) {
    added = Under(corner) * (1.0 - coverage);
    scale = vec4(coverage);
  } else {
    added = Globe(corner) * coverage;
    scale = vec4(1.0 - coverage);
  }
}
)";
