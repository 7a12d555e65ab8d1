/*
 * Finds a ring pixel's colour by carrying points of the pixel through uWindowToRing into the
 * ring's plane, so the triangles only decide which pixels are computed. RingTaps does this in one
 * of three ways, chosen by the defines put before it, and the fragment main splits the result
 * between two outputs. Points behind the eye or more than 0.5 from the ring's middle add nothing
 * but still count in the mean, which softens the rim. The profile ways divide a difference of
 * running sums by the distance covered: ends at 10 and 14 texels give the sum between them over 4.
 */
#include "render/ring/RingShaders.h"

// Has no version line, so it can only follow one, and it has to come before code that uses
// uLayerOrigin. The range test is needed because texelFetch outside a texture is undefined, and
// because the framebuffer can have unused room past uLayerSize. With origin (300, 200) and size
// (800, 200), pixel (350, 260) reads texel (50, 60), while pixels 299 and 1100 along x give -1 and
// 800 and are refused. The subtraction is done in signed integers so that pixels left of or below
// the layer come out negative.
const char* const kLayerFetchSource = R"(
uniform ivec2 uLayerOrigin;  // the window pixel at a layer's first texel
uniform ivec2 uLayerSize;    // its texels in use, from the first on

// A layer's texel at window pixel corner; false, and transparent, outside the layer.
bool InLayer(sampler2D layer, vec2 corner, out vec4 texel) {
  ivec2 at = ivec2(corner) - uLayerOrigin;
  texel = vec4(0.0);
  if (any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, uLayerSize))) {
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
uniform bool uProfiled;           // the picture looks the same turned about uSymmetryCentre
uniform vec2 uSymmetryCentre;      // in texels, y down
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

// How far the ring's point m lies from the picture's centre of symmetry, in texels.
float SymmetryDistance(vec2 m, float texels) {
  return length(vec2(0.5 + m.x, 0.5 - m.y) * texels - uSymmetryCentre);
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
    float ra = SymmetryDistance(ma, texels), rb = SymmetryDistance(mb, texels);
    float near = min(ra, rb), far = max(ra, rb);
    if (far - near < 1.0) {
      float middle = SymmetryDistance(c.xy / c.z, texels);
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
#ifdef PROFILE_TAPS
  if (h.z <= 0.0) return vec4(0.0);  // behind the eye
  vec2 m = h.xy / h.z;
  float texels = float(textureSize(uRing, 0).x);
  // How the ring's point moves with a window pixel's step along x and along y.
  vec2 alongX = (uWindowToRing[0].xy - m * uWindowToRing[0].z) / h.z;
  vec2 alongY = (uWindowToRing[1].xy - m * uWindowToRing[1].z) / h.z;
  vec2 q = vec2(0.5 + m.x, 0.5 - m.y) * texels - uSymmetryCentre;
  float d = length(q);
  vec2 outward = vec2(q.x, -q.y) * (texels / max(d, 1e-6));
  float reach = max(0.5 * (abs(dot(outward, alongX)) + abs(dot(outward, alongY))), 0.5);
  // Nothing lies beyond the rim, met at about this distance along the same way out.
  float rim = d + (0.5 - length(m)) * texels;
  return (ProfileSum(min(d + reach, rim)) - ProfileSum(min(d - reach, rim))) / (2.0 * reach);
#elif defined(FOUR_TAPS)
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
#else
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
#endif
}

)";

// The step of 0.01 at right angles to the radius gives the outline's direction on the screen; its
// normal, turned away from the projected centre, is the way out. Window size times normalised
// coordinates counts two units a pixel, hence the factor 2: a push of 1 on a target 1000 wide
// moves x by 0.002, which is one pixel, and multiplying by w cancels the later division. Points at
// or behind the eye and a tangent of zero length are left alone, as dividing or normalising would
// fail. Extra pixels do no harm, since taps beyond the rim add nothing.
const char* const kRingVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;

uniform mat4 uMeshToClip;
uniform vec2 uTargetSize;
uniform float uRimInside;  // squared radius: the rim's vertices lie beyond it
uniform float uRimPush;    // window pixels (kRingRimPush)

// The rim is moved out across its outline on the screen, so that every pixel a sample
// point of which the ring covers is drawn, however thin the ring is seen.
void main() {
  vec4 clip = uMeshToClip * vec4(aPosition, 1.0);
  vec4 along = uMeshToClip * vec4(aPosition + 0.01 * vec3(-aPosition.z, 0.0, aPosition.x), 1.0);
  vec4 centre = uMeshToClip * vec4(0.0, 0.0, 0.0, 1.0);
  bool rim = dot(aPosition.xz, aPosition.xz) > uRimInside;
  if (rim && clip.w > 1e-6 && along.w > 1e-6 && centre.w > 1e-6) {
    vec2 at = clip.xy / clip.w * uTargetSize;
    vec2 tangent = along.xy / along.w * uTargetSize - at;
    if (dot(tangent, tangent) > 0.0) {
      vec2 out_ = normalize(vec2(-tangent.y, tangent.x));
      if (dot(out_, at - centre.xy / centre.w * uTargetSize) < 0.0) out_ = -out_;
      clip.xy += out_ * (2.0 * uRimPush) / uTargetSize * clip.w;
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
#ifdef BESIDE_GLOBE
  // Where neither the globe nor its band reads the part before it.
  under = RingTaps(corner);
  before = vec4(0.0);
#else
  bool inFront = PixelBeforeGlobe(corner);
  // What the globe hides needs no colour: the globe is drawn over it in every frame.
  vec4 colour = !inFront && PixelHidden(corner) ? vec4(0.0) : RingTaps(corner);
  under = colour;
  before = inFront ? colour : vec4(0.0);
#endif
}
)";
