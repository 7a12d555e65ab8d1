#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <QVector4D>

class TShape3D;

// What a shader needs to find a flat ring (a disc of diameter 1 in its mesh's XZ plane,
// texture coordinate (0.5 + x, 0.5 - z)) under a pixel and to tell whether it lies before
// the globe there: see kRingSamplesSource.
struct TRingView {
  QMatrix3x3 WindowToRing;
  // Its inverse: (x, z, 1) of the ring's plane to (X, Y, W), the window point (X / W, Y / W)
  // with y up.
  QMatrix3x3 RingToWindow;
  // False where the plane is seen exactly edge-on: it covers no pixel (WindowToRing zero).
  bool ShowsArea = false;
  QMatrix4x4 RingToScene;
  float Opacity = 1;
  QVector3D Eye;
  QVector4D Globe;  // centre and radius, scene frame
  // A disc of window pixels (centre x, y up, and radius) wholly inside the globe's outline
  // and far enough inside that no pixel of its outline's band reaches it: the globe hides
  // the ring behind it there, whatever the ring shows. Radius 0 for none.
  QVector3D Hidden;
};

// The ring, drawn with ringToScene, and the globe as drawn with sceneToClip into a target
// of targetSize device pixels, seen from eye (scene frame).
TRingView RingViewOf(const QMatrix4x4& ringToScene, float opacity, const TShape3D& globe,
                     const QMatrix4x4& sceneToClip, QVector3D eye, QSize targetSize);
