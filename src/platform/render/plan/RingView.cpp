#include "render/plan/RingView.h"

#include "scene/Shape3D.h"

TRingView RingViewOf(const QMatrix4x4& ringToScene, float opacity, const TShape3D& globe,
                     const QMatrix4x4& sceneToClip, QVector3D eye, QSize targetSize) {
  TRingView view;
  view.RingToScene = ringToScene;
  view.Opacity = opacity;
  view.Eye = eye;
  const QMatrix4x4 globeToScene = globe.MeshToViewMatrix();
  view.Globe = QVector4D(globeToScene.map(QVector3D(0, 0, 0)),
                         globeToScene.mapVector(QVector3D(0.5f, 0, 0)).length());
  // A point (x, 0, z) of the ring's plane reaches the window at (X / W, Y / W), y up, with
  // (X, Y, W) linear in (x, z, 1); its inverse finds the point under a pixel.
  const QMatrix4x4 toClip = sceneToClip * view.RingToScene;
  const float halfWidth = float(targetSize.width()) / 2;
  const float halfHeight = float(targetSize.height()) / 2;
  QMatrix4x4 toWindow;  // (x, z, 1) to (X, Y, W), the fourth row and column unused
  const int columns[3] = {0, 2, 3};
  for (int c = 0; c < 3; ++c) {
    const int j = columns[c];
    toWindow(0, c) = halfWidth * (toClip(0, j) + toClip(3, j));
    toWindow(1, c) = halfHeight * (toClip(1, j) + toClip(3, j));
    toWindow(2, c) = toClip(3, j);
  }
  float ringToWindow[9] = {};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) ringToWindow[r * 3 + c] = toWindow(r, c);
  }
  view.RingToWindow = QMatrix3x3(ringToWindow);
  bool invertible = false;
  const QMatrix4x4 inverse = toWindow.inverted(&invertible);
  view.ShowsArea = invertible;
  // Seen exactly edge-on the plane covers no pixel: a zero matrix finds no ring anywhere.
  float values[9] = {};
  if (invertible) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) values[r * 3 + c] = inverse(r, c);
    }
  }
  view.WindowToRing = QMatrix3x3(values);
  return view;
}
