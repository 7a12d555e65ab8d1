#include "RenderFixture.h"

#include <QOpenGLContext>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

#include "MeshRayCast.h"

namespace {

// Big enough for every view size of the tests at display scale 1.5 on a 1920 x 1080
// screen.
const QSize kHostSize(640, 440);

struct TSurfaces {
  std::optional<TMeshHit> Globe, Ring;  // the ring only where the depth test passes

  bool SameAs(const TSurfaces& other) const {
    return bool(Globe) == bool(other.Globe) && bool(Ring) == bool(other.Ring);
  }
};

// Premultiplied source-over: result = source + destination * (1 - source alpha).
QVector4D Over(const QVector4D& source, const QVector4D& destination) {
  return source + destination * (1 - source.w() / 255);
}

// The surfaces that a ray meets, as the renderer draws them: the globe, then the ring,
// its child, where it is not behind the globe.
TSurfaces Surfaces(const TTestScene& scene, const QVector3D& origin, const QVector3D& direction) {
  const TLighting lighting{scene.Light->AbsoluteDirection(), scene.Light->Color};
  TSurfaces surfaces;
  if (!scene.Sphere->Visible()) return surfaces;
  surfaces.Globe = CastRay(*scene.Sphere, lighting, origin, direction);
  if (!scene.Disk->Visible()) return surfaces;
  const auto ring = CastRay(*scene.Disk, lighting, origin, direction);
  if (ring && (!surfaces.Globe || ring->Distance <= surfaces.Globe->Distance)) {
    surfaces.Ring = ring;
  }
  return surfaces;
}

// The premultiplied texel (white without a picture) times the interpolated vertex colour
// and the opacity.
QVector4D Shaded(const TMeshHit& hit, const TShape3D& shape) {
  const QImage picture = shape.MaterialSource()->Texture().Picture();
  const QVector4D texel =
      picture.isNull() ? QVector4D(255, 255, 255, 255) : SamplePicture(picture, hit.TexCoord);
  return QVector4D(texel.toVector3D() * hit.Shade, texel.w()) * shape.Opacity();
}

}  // namespace

TRenderFixture::TRenderFixture() : FView(new TViewport3D(&FHost)) {
  FScene = BuildTestScene(FView->Scene());
  FView->SetCamera(FScene.Camera);
  FHost.resize(kHostSize);
  Reset();
  FHost.show();
  if (!QTest::qWaitForWindowExposed(&FHost, 60000)) qFatal("the test window was never shown");
  // A shared machine may take its time over the first frame.
  if (!QTest::qWaitFor([this] { return FView->FramesDrawn() > 0; }, 60000)) {
    qFatal("the 3D view drew no frame");
  }
  const QOpenGLContext* context = FView->Context();
  if (!context || context->isOpenGLES() || context->format().version() < qMakePair(3, 3)) {
    qFatal("no OpenGL 3.3 context: the 3D view cannot be tested");
  }
}

void TRenderFixture::Reset(QSize logicalSize) {
  for (TControl3D* element :
       {static_cast<TControl3D*>(FScene.Dummy), static_cast<TControl3D*>(FScene.Sphere)}) {
    element->RotationAngle.SetX(0);
    element->RotationAngle.SetY(0);
    element->RotationAngle.SetZ(0);
  }
  FScene.Camera->Position.SetZ(-15);
  FScene.Disk->SetVisible(false);
  FScene.Sphere->SetVisible(true);
  FScene.Globe->SetTexture(UniformPicture(0xFFFFFFFF));
  FScene.Ring->SetTexture(UniformPicture(0x80808080));
  SetViewSize(logicalSize);
}

void TRenderFixture::SetViewSize(QSize logicalSize) {
  FView->setGeometry(QRect(QPoint(0, 0), logicalSize));
}

QSize TRenderFixture::DeviceSize() const { return FView->size() * FView->devicePixelRatioF(); }

std::pair<QVector3D, QVector3D> TRenderFixture::Ray(QPointF devicePoint) const {
  const QSize size = DeviceSize();
  const float aspect = float(size.width()) / float(size.height());
  const QMatrix4x4 toScene =
      (FScene.Camera->ProjectionMatrix(aspect) * FScene.Camera->ViewMatrix()).inverted();
  const float x = float(2 * devicePoint.x() / size.width() - 1);
  const float y = float(1 - 2 * devicePoint.y() / size.height());
  const QVector3D eye = FScene.Camera->AbsolutePosition();
  return {eye, (toScene.map(QVector3D(x, y, 1)) - eye).normalized()};
}

namespace {

constexpr QPointF kCorners[4] = {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};

// A jump of more than this many levels inside a pixel is an edge of the picture.
constexpr float kSeamSpread = 32;

// The surfaces at the centre of a pixel and at its corners, when all meet the same ones.
std::optional<std::array<TSurfaces, 5>> FullyCovered(const TRenderFixture& fixture,
                                                     const TTestScene& scene, QPoint pixel) {
  const QPointF centre = QPointF(pixel) + QPointF(0.5, 0.5);
  const auto surfacesAt = [&](QPointF point) {
    const auto [origin, direction] = fixture.Ray(point);
    return Surfaces(scene, origin, direction);
  };
  std::array<TSurfaces, 5> surfaces{surfacesAt(centre)};
  for (int i = 0; i < 4; ++i) {
    surfaces[i + 1] = surfacesAt(centre + kCorners[i]);
    if (!surfaces[i + 1].SameAs(surfaces[0])) return std::nullopt;
  }
  return surfaces;
}

QVector4D Composed(const TSurfaces& surfaces, const TTestScene& scene) {
  QVector4D color;  // the view's colour, transparent
  if (surfaces.Globe) color = Over(Shaded(*surfaces.Globe, *scene.Sphere), color);
  if (surfaces.Ring) {
    // The ring's two coincident faces both pass the depth test: blended twice.
    const QVector4D ring = Shaded(*surfaces.Ring, *scene.Disk);
    color = Over(ring, Over(ring, color));
  }
  return color;
}

float MaxDifference(const QVector4D& a, const QVector4D& b) {
  const QVector4D d = a - b;
  return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())});
}

}  // namespace

std::optional<TRenderFixture::TExpectedPixel> TRenderFixture::Expected(QPoint pixel) const {
  const auto surfaces = FullyCovered(*this, FScene, pixel);
  if (!surfaces) return std::nullopt;
  TExpectedPixel expected{Composed((*surfaces)[0], FScene), 0};
  for (int i = 1; i < 5; ++i) {
    expected.Spread =
        std::max(expected.Spread, MaxDifference(Composed((*surfaces)[i], FScene), expected.Color));
  }
  if (expected.Spread > kSeamSpread) return std::nullopt;
  return expected;
}

std::optional<TRenderFixture::TLayers> TRenderFixture::LayersAt(QPoint pixel) const {
  const auto surfaces = FullyCovered(*this, FScene, pixel);
  if (!surfaces) return std::nullopt;
  const TSurfaces& centre = (*surfaces)[0];
  if (centre.Ring) return centre.Globe ? TLayers::RingOverGlobe : TLayers::Ring;
  return centre.Globe ? TLayers::Globe : TLayers::None;
}

QVector4D PixelAt(const QImage& picture, QPoint pixel) {
  Q_ASSERT(picture.format() == QImage::Format_ARGB32_Premultiplied);
  const QRgb value = reinterpret_cast<const QRgb*>(picture.constScanLine(pixel.y()))[pixel.x()];
  return QVector4D(qRed(value), qGreen(value), qBlue(value), qAlpha(value));
}

QImage UniformPicture(QRgb premultiplied, QSize size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(premultiplied);
  return picture;
}

QImage GradientPicture() {
  QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 256; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < 256; ++x) line[x] = qRgba(x, y, 64, 255);
  }
  return picture;
}

// Bilinear, clamped to the edge, texel centres at (i + 0.5) / size.
QVector4D SamplePicture(const QImage& picture, QVector2D texCoord) {
  const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const float x = texCoord.x() * float(picture.width()) - 0.5f;
  const float y = texCoord.y() * float(picture.height()) - 0.5f;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  auto texel = [&](int i, int j) {
    return PixelAt(premultiplied,
                   {std::clamp(i, 0, picture.width() - 1), std::clamp(j, 0, picture.height() - 1)});
  };
  return (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy) +
         (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
}
