#pragma once

#include <QImage>
#include <QVector4D>
#include <QWidget>
#include <memory>
#include <optional>

#include "TestScene.h"
#include "ui/view/Viewport3D.h"

// A window on the headless screen holding one 3D view with the viewer's scene, at the
// top-left corner of a fixed-size host so that the view can take any size at once.
class TRenderFixture {
 public:
  // Shows the window and waits for the view's first frame. Fails the test, never skips,
  // when no OpenGL 3.3 context was made.
  TRenderFixture();

  TViewport3D& View() { return *FView; }
  const TTestScene& Scene() const { return FScene; }
  QWidget& Host() { return FHost; }

  // Back to the state at rest: rig unturned, camera at distance 15, globe not spun,
  // ring hidden, the given logical view size.
  void Reset(QSize logicalSize = {400, 300});
  void SetViewSize(QSize logicalSize);
  // The view's size in device pixels.
  QSize DeviceSize() const;

  // The ray through a point of the view in device pixels (x right, y down): origin at
  // the eye, unit direction, scene frame.
  std::pair<QVector3D, QVector3D> Ray(QPointF devicePoint) const;

  // What the renderer must draw in device pixel (x, y), premultiplied 0..255 (R, G, B,
  // A), from the scene's meshes, materials and pictures sampled bilinearly: the value at
  // the pixel's centre and how far it strays at the corners, since the shader may run
  // anywhere inside the pixel (centroid sampling). std::nullopt when the pixel is not
  // fully covered by one and the same surfaces (edges, where samples differ) or holds a
  // jump of the picture (the map's seam).
  struct TExpectedPixel {
    QVector4D Color;
    float Spread;  // greatest difference of a channel between centre and a corner
  };
  std::optional<TExpectedPixel> Expected(QPoint pixel) const;

  // What covers device pixel (x, y) as drawn; std::nullopt at edges, as above.
  enum class TLayers { None, Globe, Ring, RingOverGlobe };
  std::optional<TLayers> LayersAt(QPoint pixel) const;

 private:
  QWidget FHost;
  TViewport3D* FView;
  TTestScene FScene;
};

// A pixel of an ARGB32 premultiplied picture as premultiplied 0..255 (R, G, B, A).
QVector4D PixelAt(const QImage& picture, QPoint pixel);

// Pictures whose bilinear samples follow from the texture coordinate alone.
QImage UniformPicture(QRgb premultiplied, QSize size = {64, 32});
// 256 x 256: red = column, green = row, blue 64, opaque; a bilinear sample at (u, v)
// has red 256 u - 0.5 and green 256 v - 0.5 (clamped to 0..255).
QImage GradientPicture();
QVector4D SamplePicture(const QImage& picture, QVector2D texCoord);
