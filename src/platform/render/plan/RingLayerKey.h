#pragma once

#include <QMatrix4x4>
#include <QRect>
#include <QSize>
#include <QVector4D>
#include <cstdint>

#include "render/plan/RingView.h"

// How much work a ring's layer made anew may take: Whole, every tap; Moving (frames while
// the view moves or has just changed, a ring first drawn among them), four taps a pixel
// for a view of the ring it does not hold; Resting (the frame once the view has stopped),
// the whole layer for the view a quick one was made for, and four taps a pixel for a view
// of the ring it does not hold (the view changed again).
enum class TRingDetail { Whole, Moving, Resting };

// What a ring's layer is made for: the ring as a view shows it, over which pixels of which
// target, laid over which background.
struct TRingLayerKey {
  QMatrix3x3 RingToWindow;
  bool ShowsArea = false;
  float Opacity = 1;
  const void* Picture = nullptr;
  // Window pixels, bottom row 0.
  QRect Area;
  QSize TargetSize;
  int Texels = 1;
  // Which of the ring's points the globe hides follows from the ring's plane and the
  // globe (which a spinning globe keeps, but for roundings).
  QVector4D Globe;
  // What lies under the ring, by texture name: its owner lets the layer go when it changes
  // those pixels (TSceneRenderer::ForgetRingLayer).
  std::uint32_t Background = 0;

  // A layer made for other serves this: it covers this area and the same pixels show the
  // same points of the ring, to half a pixel. A ring turned about its picture's centre of
  // symmetry comes out a rounding apart from frame to frame (a disc stretched a little to
  // fit its box changes its shape that little as it turns), and one turned about another
  // point moves that little.
  bool SameAs(const TRingLayerKey& other) const;
};

// The key of the layer of the ring as view shows it, with texels the width of its picture
// (named by picture), over area (window pixels, bottom row 0) of a target of targetSize,
// laid over the texture background (0 for none).
TRingLayerKey RingLayerKeyOf(const TRingView& view, const void* picture, int texels,
                             QSize targetSize, QRect area, std::uint32_t background);

// The ring's layer that a renderer holds: its key, none when it holds none, whether it was
// made with four taps a pixel, and how many layers it has made.
struct THeldRingLayer {
  const TRingLayerKey* Key = nullptr;
  bool Quick = false;
  int LayersMade = 0;
};

// What a frame does with the ring's layer: keeps it, or makes it anew with every tap or
// with four taps a pixel (see TRingDetail).
enum class TLayerWork { Keep, MakeWhole, MakeQuick };
TLayerWork LayerWorkFor(const THeldRingLayer& held, const TRingLayerKey& wanted,
                        TRingDetail detail);
