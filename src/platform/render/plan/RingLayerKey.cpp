#include "render/plan/RingLayerKey.h"

#include <QVector2D>
#include <QVector3D>
#include <cmath>

namespace {

QVector3D Times(const QMatrix3x3& m, const QVector3D& v) {
  return {m(0, 0) * v.x() + m(0, 1) * v.y() + m(0, 2) * v.z(),
          m(1, 0) * v.x() + m(1, 1) * v.y() + m(1, 2) * v.z(),
          m(2, 0) * v.x() + m(2, 1) * v.y() + m(2, 2) * v.z()};
}

}  // namespace

// The ring's middle and points of its rim, found in the window as the other key showed them
// and as this one shows them, lie within half a pixel of each other, which the layer's
// colours, found a pixel at a time, do not tell apart. (Points beyond the rim show nothing,
// and far out there a rounding of the view moves them more than anything visible moves.)
bool TRingLayerKey::SameAs(const TRingLayerKey& other) const {
  if (Opacity != other.Opacity || Picture != other.Picture || !other.Area.contains(Area) ||
      TargetSize != other.TargetSize || Texels != other.Texels || Background != other.Background ||
      (Globe - other.Globe).length() > 1e-4f * Globe.w()) {
    return false;
  }
  // Seen exactly edge-on the ring shows in no pixel: the same only if it still does not.
  if (!ShowsArea || !other.ShowsArea) return !ShowsArea && !other.ShowsArea;
  constexpr int kRimPoints = 16;
  constexpr float kPi = 3.14159265f;
  for (int k = 0; k <= kRimPoints; ++k) {
    const float angle = 2 * kPi * float(k) / kRimPoints;
    const QVector3D ring(
        k == kRimPoints ? QVector2D(0, 0) : 0.5f * QVector2D(std::cos(angle), std::sin(angle)), 1);
    const QVector3D a = Times(other.RingToWindow, ring), b = Times(RingToWindow, ring);
    if ((a.z() > 0) != (b.z() > 0)) return false;
    if (a.z() <= 0) continue;  // behind the eye: in no pixel
    const QVector2D moved = a.toVector2D() / a.z() - b.toVector2D() / b.z();
    if (moved.length() > 0.5f) return false;
  }
  return true;
}

TRingLayerKey RingLayerKeyOf(const TRingView& view, const void* picture, int texels,
                             QSize targetSize, QRect area, std::uint32_t background) {
  return {view.RingToWindow, view.ShowsArea, view.Opacity, picture,   area,
          targetSize,        texels,         view.Globe,   background};
}

// A quick layer serves only while the view moves; a frame that may take less than every
// tap makes its layer quick, unless it rests on a quick layer made for this very view.
TLayerWork LayerWorkFor(const THeldRingLayer& held, const TRingLayerKey& wanted,
                        TRingDetail detail) {
  const bool same = held.Key && wanted.SameAs(*held.Key);
  if (same && (!held.Quick || detail == TRingDetail::Moving)) return TLayerWork::Keep;
  return detail == TRingDetail::Whole || same ? TLayerWork::MakeWhole : TLayerWork::MakeQuick;
}
