#include "render/ring/RingShaders.h"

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

const char* const kViewQuadVertexShader = R"(#version 330 core
uniform bool uFlipV;

out vec2 vTexCoord;

void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  vTexCoord = uFlipV ? vec2(corner.x, 1.0 - corner.y) : corner;
}
)";

const char* const kViewQuadFragmentShader = R"(#version 330 core
in vec2 vTexCoord;

uniform sampler2D uTexture;  // premultiplied

out vec4 fragColor;

void main() {
  fragColor = texture(uTexture, vTexCoord);
}
)";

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

const char* const kFragmentVersion = "#version 330 core\n";

const char* const kLayerFetchSource = R"(
uniform ivec2 uLayerOrigin;  // the window pixel at a layer's first texel

// A layer's texel at window pixel corner; false, and transparent, outside the layer.
bool InLayer(sampler2D layer, vec2 corner, out vec4 texel) {
  ivec2 at = ivec2(corner) - uLayerOrigin;
  texel = vec4(0.0);
  if (any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, textureSize(layer, 0)))) {
    return false;
  }
  texel = texelFetch(layer, at, 0);
  return true;
}
)";

// A flat ring is found under a pixel where the pixel's view rays meet the ring's plane,
// not by interpolation, so that every part of a pixel counts, also beyond the triangles
// that reach its middle. Both of the ring's coincident faces are blended at each point: a
// texel t of alpha a gives t (2 - a) + under (1 - a)^2. A pixel's colours are found once
// for a view of the ring with many taps along where the picture is squeezed (RingTaps),
// kept in a layer with what lies under the ring, and laid from there about the globe: a
// pixel lies wholly before it (in front, or beside it and nearer than its middle) or wholly
// behind, which the layer tells once for the view as it tells the colours.
const char* const kRingSamplesSource = R"(
uniform sampler2D uRing;          // premultiplied
uniform mat3 uWindowToRing;       // window point (y up, 1) to the ring's mesh plane (x, z) / w
uniform mat4 uRingToScene;
uniform float uRingOpacity;
uniform vec3 uEye;                // scene frame
uniform vec4 uGlobe;              // centre and radius, scene frame
uniform vec3 uHidden;             // window pixels the globe covers: centre (y up), radius
uniform ivec2 uLayerOrigin;       // the window pixel at the layer's first texel
uniform bool uProfiled;           // the picture looks the same turned about uTurningCentre
uniform vec2 uTurningCentre;      // in texels, y down
uniform sampler2D uProfileColors; // both faces' colour a texel of distance apart
uniform sampler2D uProfileSums;   // their running sums

// Whether scene point p lies before the globe as seen from the eye.
bool BeforeGlobe(vec3 p) {
  vec3 ray = p - uEye;
  vec3 toCentre = uGlobe.xyz - uEye;
  float squared = dot(ray, ray);
  float closest = dot(toCentre, ray) / squared;  // along the ray, p at 1
  float miss = dot(toCentre, toCentre) - closest * closest * squared;
  float reach = uGlobe.w * uGlobe.w - miss;
  if (reach <= 0.0) return closest > 1.0;
  return closest - sqrt(reach / squared) > 1.0;
}

// Where the pixel's middle meets the ring's plane, for all of the pixel: a pixel blended
// in two parts would not give the mean of its parts.
bool PixelBeforeGlobe(vec2 corner) {
  vec3 h = uWindowToRing * vec3(corner + 0.5, 1.0);
  if (h.z <= 0.0) return true;  // the plane lies behind the eye there
  return BeforeGlobe((uRingToScene * vec4(h.x / h.z, 0.0, h.y / h.z, 1.0)).xyz);
}

// Whether the globe covers the pixel, well inside its outline, whatever lies behind it.
bool PixelHidden(vec2 corner) {
  return distance(corner + 0.5, uHidden.xy) < uHidden.z;
}

// How far the ring's point m lies from the picture's centre of turning, in texels.
float TurningDistance(vec2 m, float texels) {
  return length(vec2(0.5 + m.x, 0.5 - m.y) * texels - uTurningCentre);
}

vec4 ProfileSum(float distance) {
  float size = float(textureSize(uProfileSums, 0).x);
  return texture(uProfileSums, vec2((distance + 0.5) / size, 0.5));
}

// The mean along each of the rows across the pixel that RingTaps takes, of a picture that
// looks the same turned: the running sums' difference between the row's two ends where
// their distances differ by a texel or more, the colour at its middle's distance where
// they differ less. False where a row's end lies beyond the rim or behind the eye.
bool ProfileMean(vec2 corner, bool longX, int across, float texels, out vec4 mean) {
  mean = vec4(0.0);
  for (int j = 0; j < across; ++j) {
    float y = (float(j) + 0.5) / float(across);
    vec2 from = longX ? vec2(0.0, y) : vec2(y, 0.0);
    vec2 to = longX ? vec2(1.0, y) : vec2(y, 1.0);
    vec3 a = uWindowToRing * vec3(corner + from, 1.0);
    vec3 b = uWindowToRing * vec3(corner + to, 1.0);
    vec3 c = uWindowToRing * vec3(corner + 0.5 * (from + to), 1.0);
    if (a.z <= 0.0 || b.z <= 0.0 || c.z <= 0.0) return false;
    vec2 ma = a.xy / a.z, mb = b.xy / b.z;
    if (dot(ma, ma) > 0.25 || dot(mb, mb) > 0.25) return false;
    float ra = TurningDistance(ma, texels), rb = TurningDistance(mb, texels);
    float near = min(ra, rb), far = max(ra, rb);
    if (far - near < 1.0) {
      float middle = TurningDistance(c.xy / c.z, texels);
      float size = float(textureSize(uProfileColors, 0).x);
      mean += texture(uProfileColors, vec2(middle / size, 0.5));
    } else {
      mean += (ProfileSum(far) - ProfileSum(near)) / (far - near);
    }
  }
  mean /= float(across);
  return true;
}

// The mean over a grid of taps across the pixel, as many along the window's axis on which
// the picture is squeezed most as it has texels there (2 to 16), and 2 to 4 across; where
// more than four, for a picture that looks the same turned, whole rows at a time
// (ProfileMean). With FOUR_TAPS defined (a layer made while the view moves), a tap at each
// of the four points where four samples a pixel lie, which is what they would show.
vec4 RingTaps(vec2 corner) {
  vec3 h = uWindowToRing * vec3(corner + 0.5, 1.0);
#ifdef FOUR_TAPS
  const vec2 points[4] = vec2[4](vec2(0.375, 0.125), vec2(0.875, 0.375), vec2(0.125, 0.625),
                                 vec2(0.625, 0.875));
  vec4 four = vec4(0.0);
  for (int k = 0; k < 4; ++k) {
    vec3 p = uWindowToRing * vec3(corner + points[k], 1.0);
    vec2 m = p.xy / p.z;
    if (p.z <= 0.0 || dot(m, m) > 0.25) continue;  // behind the eye, beyond the rim
    vec4 t = texture(uRing, vec2(0.5 + m.x, 0.5 - m.y)) * uRingOpacity;
    four += vec4(t.rgb * (2.0 - t.a), 1.0 - (1.0 - t.a) * (1.0 - t.a));
  }
  return four / 4.0;
#endif
  float texels = float(textureSize(uRing, 0).x);
  float alongX = 2.0, alongY = 2.0;
  if (h.z > 0.0) {
    vec2 m = h.xy / h.z;
    alongX = length(uWindowToRing[0].xy - m * uWindowToRing[0].z) / h.z * texels;
    alongY = length(uWindowToRing[1].xy - m * uWindowToRing[1].z) / h.z * texels;
  }
  bool longX = alongX >= alongY;
  int along = int(clamp(ceil(max(alongX, alongY)), 2.0, 16.0));
  int across = int(clamp(ceil(min(alongX, alongY)), 2.0, 4.0));
  vec4 mean;
  if (uProfiled && along > 4 && uRingOpacity == 1.0 &&
      ProfileMean(corner, longX, across, texels, mean)) {
    return mean;
  }
  vec4 sum = vec4(0.0);
  for (int j = 0; j < across; ++j) {
    for (int i = 0; i < along; ++i) {
      // Each row of taps shifted a little further, so that no two rows line up.
      vec2 f = vec2(fract((float(i) + 0.5) / float(along) + float(j) / float(along * across)),
                    (float(j) + 0.5) / float(across));
      vec3 t3 = uWindowToRing * vec3(corner + (longX ? f : f.yx), 1.0);
      if (t3.z <= 0.0) continue;  // behind the eye
      vec2 m = t3.xy / t3.z;
      if (dot(m, m) > 0.25) continue;  // beyond the rim
      vec4 t = texture(uRing, vec2(0.5 + m.x, 0.5 - m.y)) * uRingOpacity;
      sum += vec4(t.rgb * (2.0 - t.a), 1.0 - (1.0 - t.a) * (1.0 - t.a));
    }
  }
  return sum / float(along * across);
}

)";

const char* const kRingVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;

uniform mat4 uMeshToClip;
uniform vec2 uTargetSize;

// The rim is moved out by a pixel and a half across its outline on the screen, so that
// every pixel a sample point of which the ring covers is drawn, however thin the ring
// is seen.
void main() {
  vec4 clip = uMeshToClip * vec4(aPosition, 1.0);
  vec4 along = uMeshToClip * vec4(aPosition + 0.01 * vec3(-aPosition.z, 0.0, aPosition.x), 1.0);
  vec4 centre = uMeshToClip * vec4(0.0, 0.0, 0.0, 1.0);
  bool rim = dot(aPosition.xz, aPosition.xz) > 0.24;  // radius 0.5, the next ring in 0.48
  if (rim && clip.w > 1e-6 && along.w > 1e-6 && centre.w > 1e-6) {
    vec2 at = clip.xy / clip.w * uTargetSize;
    vec2 tangent = along.xy / along.w * uTargetSize - at;
    if (dot(tangent, tangent) > 0.0) {
      vec2 out_ = normalize(vec2(-tangent.y, tangent.x));
      if (dot(out_, at - centre.xy / centre.w * uTargetSize) < 0.0) out_ = -out_;
      clip.xy += out_ * 3.0 / uTargetSize * clip.w;
    }
  }
  gl_Position = clip;
}
)";

// The layer is two pictures: what the view shows wherever the globe does not lie over
// the ring (its colours, blended over a copy of what lies under it), and the ring's colours
// where it lies before the globe, clear elsewhere.
const char* const kRingLayerFragmentMain = R"(
layout(location = 0) out vec4 under;
layout(location = 1) out vec4 before;

void main() {
  vec2 corner = floor(gl_FragCoord.xy) + vec2(uLayerOrigin);
  bool inFront = PixelBeforeGlobe(corner);
  // What the globe hides needs no colour: the globe is drawn over it in every frame.
  vec4 colour = !inFront && PixelHidden(corner) ? vec4(0.0) : RingTaps(corner);
  under = colour;
  before = inFront ? colour : vec4(0.0);
}
)";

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
