#pragma once

#include <QImage>
#include <QOpenGLTexture>
#include <QPointF>
#include <memory>
#include <vector>

#include "render/picture/RotationalSymmetry.h"

// A ring's picture that looks the same turned (see RotationalSymmetryOf), as what it shows
// along the distance from its centre of symmetry: the colour that both of the ring's coincident
// faces give a texel (see kRingSamplesSource) a texel of distance apart, each the mean of 32
// directions, and the running sums of those colours, so that the mean colour between two
// distances is one difference of two sums. A pixel that sees a stretch of many texels of
// the ring then costs a few look-ups, not a tap for every texel. Needs a current OpenGL
// context to be made and destroyed.
struct TRingProfile {
  // Colour i (premultiplied, 0 to 1) at distance i + 0.5 texels, sampled bilinearly.
  std::unique_ptr<QOpenGLTexture> Colors;
  // Sum k of colours 0 .. k - 1: at distance k, sampled bilinearly in between.
  std::unique_ptr<QOpenGLTexture> Sums;
  QPointF Centre;  // in the picture's pixels, x right, y down
  // The profile gives nearly every texel as it is (see ProfileGivesPicture): a view drawn from
  // it alone looks as one drawn from the picture.
  bool GivesPicture = false;
};

// The profile's colours and sums as the textures hold them, four floats (R, G, B, A) each;
// empty for a picture not ARGB32 premultiplied.
struct TRingProfileRows {
  std::vector<float> Colors;
  std::vector<float> Sums;
};
TRingProfileRows RingProfileRows(const QImage& picture, const TRotationalSymmetry& symmetry);

// Whether the profile's colours, read between distances as a texture reads them, give nearly
// every texel within the disc as both faces show it: no more than one in twenty of the texels
// that are not clear, taken on a grid of at most 512 x 512, differs by more than 16 levels.
// A picture of smooth bands and thin rings, as a ring system's is, passes; one of hard bands
// a few texels wide, whose edges step from texel to texel, does not.
bool ProfileGivesPicture(const QImage& picture, const TRotationalSymmetry& symmetry,
                         const std::vector<float>& colors);

// Null for a picture not ARGB32 premultiplied.
std::unique_ptr<TRingProfile> MakeRingProfile(const QImage& picture,
                                              const TRotationalSymmetry& symmetry);
