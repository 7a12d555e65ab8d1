#include <QTest>
#include <algorithm>
#include <cmath>

#include "MeshRayCast.h"
#include "RenderFixture.h"
#include "TestRegistry.h"

namespace {

// A fully covered pixel against the software reference, beyond how much the reference
// itself changes across the pixel: 8-bit storage (0.5) and llvmpipe's 8-bit bilinear
// weights and interpolation (1).
constexpr float kPixelTolerance = 1.5f;

float MaxDifference(const QVector4D& a, const QVector4D& b) {
  const QVector4D d = a - b;
  return std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())});
}

QString Text(const QVector4D& v) {
  return QString("(%1 %2 %3 %4)").arg(v.x()).arg(v.y()).arg(v.z()).arg(v.w());
}

struct TPose {
  float Distance = 15, RigX = 0, RigZ = 0, Spin = 0;
};

// A picture of one colour that counts how often it is decoded and released.
class TCountedPicture : public TPictureSource {
 public:
  explicit TCountedPicture(QRgb premultiplied) : FPicture(UniformPicture(premultiplied)) {}
  explicit TCountedPicture(const QImage& picture) : FPicture(picture) {}
  QImage Picture() override {
    ++Decodes;
    FDecoded = true;
    return FPicture;
  }
  QSize Size() const override { return FPicture.size(); }
  bool IsDecoded() const override { return FDecoded; }
  void Release() override {
    ++Releases;
    FDecoded = false;
  }
  int Decodes = 0;
  int Releases = 0;

 private:
  QImage FPicture;
  bool FDecoded = false;
};

}  // namespace

Q_DECLARE_METATYPE(TPose)

class TGlobeRenderTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void centrePixel();
  void mapIsNotMirrored();
  void withoutMapTheVertexColourAlone();
  void picturesAreUploadedOnceAndKeptWhileReferred();
  void aPictureUploadedAheadIsDrawnWithoutItsPicture();
  void matchesReference_data();
  void matchesReference();
  void outline_data();
  void outline();
  void sameHeightWhateverTheAspect_data();
  void sameHeightWhateverTheAspect();

 private:
  void Pose(const TPose& pose);
  // The globe's extent in device pixels along the view's centre column or row.
  float CoveredLength(const QImage& shot, bool column) const;
  float ReferenceLength(bool column) const;

  std::unique_ptr<TRenderFixture> F;
};

void TGlobeRenderTests::initTestCase() { F = std::make_unique<TRenderFixture>(); }

void TGlobeRenderTests::init() { F->Reset(); }

void TGlobeRenderTests::Pose(const TPose& pose) {
  F->Scene().Camera->Position.SetZ(-pose.Distance);
  F->Scene().Dummy->RotationAngle.SetX(pose.RigX);
  F->Scene().Dummy->RotationAngle.SetZ(pose.RigZ);
  F->Scene().Sphere->RotationAngle.SetY(pose.Spin);
}

// The middle of the globe shows the map at (0.75, 0.5), lit at 0.9882.
void TGlobeRenderTests::centrePixel() {
  F->Scene().Globe->SetTexture(GradientPicture());
  const QSize size = F->DeviceSize();
  const auto [origin, direction] = F->Ray(QPointF(size.width() / 2.0, size.height() / 2.0));
  const TLighting lighting{F->Scene().Light->AbsoluteDirection(), F->Scene().Light->Color};
  const auto hit = CastRay(*F->Scene().Sphere, lighting, origin, direction);
  QVERIFY(hit);
  QVERIFY((hit->TexCoord - QVector2D(0.75f, 0.5f)).length() < 1e-3f);
  // Gouraud shading between vertices 3.6 degrees off the nearest point: cos 3.6 = 0.998.
  QVERIFY(std::abs(hit->Shade.x() - 0.9882f) < 0.002f);

  // The pixel right of and below the centre: half a pixel off it, which moves u by
  // 0.001 (0.3 of a level) on a globe more than 100 pixels wide.
  const QVector4D texel = SamplePicture(GradientPicture(), {0.75f, 0.5f});
  const QVector4D expected(texel.toVector3D() * 0.9882f, 255);
  const QVector4D pixel =
      PixelAt(F->View().MakeScreenshot(), {size.width() / 2, size.height() / 2});
  QVERIFY2(MaxDifference(pixel, expected) <= 2, qPrintable(Text(pixel) + " " + Text(expected)));
}

// u grows from left to right and v from top to bottom across the globe's disc.
void TGlobeRenderTests::mapIsNotMirrored() {
  F->Scene().Globe->SetTexture(GradientPicture());
  const QImage shot = F->View().MakeScreenshot();
  const QPoint c(shot.width() / 2, shot.height() / 2);
  const int step = shot.height() / 8;
  QVERIFY(PixelAt(shot, c - QPoint(step, 0)).x() < PixelAt(shot, c).x());
  QVERIFY(PixelAt(shot, c).x() < PixelAt(shot, c + QPoint(step, 0)).x());
  QVERIFY(PixelAt(shot, c - QPoint(0, step)).y() < PixelAt(shot, c).y());
  QVERIFY(PixelAt(shot, c).y() < PixelAt(shot, c + QPoint(0, step)).y());
}

// Before the first map is copied in, the globe shows its lit colour: 0.9882 at the
// middle, 8-bit storage and Gouraud shading between vertices 3.6 degrees off the middle
// (0.3 of a level) allowing a level.
void TGlobeRenderTests::withoutMapTheVertexColourAlone() {
  F->Scene().Globe->SetTexture(QImage());
  const QImage shot = F->View().MakeScreenshot();
  const QPoint centre(shot.width() / 2, shot.height() / 2);
  const QVector4D pixel = PixelAt(shot, centre);
  QVERIFY2(MaxDifference(pixel, QVector4D(252, 252, 252, 255)) <= 1, qPrintable(Text(pixel)));
  const auto expected = F->Expected(centre);
  QVERIFY(expected);
  QVERIFY(MaxDifference(pixel, expected->Color) <= kPixelTolerance + expected->Spread);
}

// A picture is decoded for its first frame and released once uploaded; while anything
// else refers to it, coming back to it draws it from its texture without decoding it
// again; once nothing else does, the renderer lets it go.
void TGlobeRenderTests::picturesAreUploadedOnceAndKeptWhileReferred() {
  auto red = std::make_shared<TCountedPicture>(qRgba(200, 0, 0, 255));
  auto blue = std::make_shared<TCountedPicture>(qRgba(0, 0, 200, 255));
  const std::weak_ptr<TCountedPicture> blueLeft = blue;
  const TPictureHandle redHandle(red);
  const auto centreColour = [this] {
    const QImage shot = F->View().MakeScreenshot();
    return PixelAt(shot, QPoint(shot.width() / 2, shot.height() / 2));
  };
  F->Scene().Globe->SetTexture(redHandle);
  QVERIFY(centreColour().x() > 150);
  F->Scene().Globe->SetTexture(TPictureHandle(std::move(blue)));
  QVERIFY(centreColour().z() > 150);
  F->Scene().Globe->SetTexture(redHandle);
  QVERIFY(centreColour().x() > 150);
  QCOMPARE(red->Decodes, 1);
  QCOMPARE(red->Releases, 1);
  QVERIFY(!red->IsDecoded());
  QVERIFY(blueLeft.expired());
}

// A decoded picture handed to the view is uploaded between frames, band by band, and its
// decoded copy dropped; the frame that first shows it asks for its pixels no more. The
// picture (8 MiB) takes two bands: its top half green, its bottom half blue, so a band
// put in the wrong rows shows north or south of the globe's middle.
void TGlobeRenderTests::aPictureUploadedAheadIsDrawnWithoutItsPicture() {
  QImage halves(1024, 2048, QImage::Format_ARGB32_Premultiplied);
  halves.fill(qRgba(0, 200, 0, 255));
  for (int y = 1024; y < 2048; ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(halves.scanLine(y)), 1024, qRgba(0, 0, 200, 255));
  }
  auto counted = std::make_shared<TCountedPicture>(halves);
  const TPictureHandle handle(counted);
  counted->Picture();
  F->View().UploadAhead(handle);
  QTRY_COMPARE(counted->Releases, 1);
  QCOMPARE(counted->Decodes, 2);
  F->Scene().Globe->SetTexture(handle);
  const QImage shot = F->View().MakeScreenshot();
  const QPoint centre(shot.width() / 2, shot.height() / 2);
  const QPoint step(0, shot.height() / 8);
  const QVector4D north = PixelAt(shot, centre - step), south = PixelAt(shot, centre + step);
  QVERIFY2(north.y() > 150 && north.z() < 30, qPrintable(Text(north)));
  QVERIFY2(south.z() > 150 && south.y() < 30, qPrintable(Text(south)));
  QCOMPARE(counted->Decodes, 2);
}

// Every fully covered pixel on the centre row and column, and on both diagonals, against
// the software reference of the same meshes, lighting and picture.
void TGlobeRenderTests::matchesReference_data() {
  QTest::addColumn<TPose>("pose");
  QTest::newRow("at rest, distance 15") << TPose{};
  QTest::newRow("at the start, distance 38") << TPose{38};
  QTest::newRow("Saturn tilt") << TPose{15, -5};
  QTest::newRow("Uranus tilt") << TPose{15, -10, -97};
  QTest::newRow("spun by 130 degrees") << TPose{15, 0, 0, 130};
}

void TGlobeRenderTests::matchesReference() {
  QFETCH(TPose, pose);
  Pose(pose);
  F->Scene().Globe->SetTexture(GradientPicture());
  const QImage shot = F->View().MakeScreenshot();
  const int w = shot.width(), h = shot.height();
  int compared = 0;
  for (int i = 0; i < h; i += 2) {
    const int x = w / 2 - h / 2 + i;
    for (const QPoint p :
         {QPoint(w / 2, i), QPoint(x, h / 2), QPoint(x, i), QPoint(x, h - 1 - i)}) {
      const auto expected = F->Expected(p);
      if (!expected) continue;
      ++compared;
      const QVector4D pixel = PixelAt(shot, p);
      QVERIFY2(MaxDifference(pixel, expected->Color) <= kPixelTolerance + expected->Spread,
               qPrintable(QString("pixel %1, %2: %3, expected %4 within %5")
                              .arg(p.x())
                              .arg(p.y())
                              .arg(Text(pixel), Text(expected->Color))
                              .arg(kPixelTolerance + expected->Spread)));
    }
  }
  QVERIFY(compared > h);
}

// The outline shows the lit colour with k = 5 / D: 0.5595 of the map at distance 15 and
// 0.4297 at 38. Partly covered pixels on the outline take their colour from inside the
// globe's triangles (centroid sampling), taken apart from their coverage here; the
// darkest lies on the outline. Within 0.02: the mesh's outline runs through vertices on
// the true outline or a little inside it, and a pixel a quarter covered holds its colour
// to 0.008.
void TGlobeRenderTests::outline_data() {
  QTest::addColumn<float>("distance");
  QTest::addColumn<float>("shade");
  QTest::newRow("distance 15") << 15.0f << 0.5595f;
  QTest::newRow("distance 38") << 38.0f << 0.4297f;
}

void TGlobeRenderTests::outline() {
  QFETCH(float, distance);
  QFETCH(float, shade);
  Pose({distance});
  const QImage shot = F->View().MakeScreenshot();
  int edges = 0;
  float darkest = 1;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QVector4D pixel = PixelAt(shot, {x, y});
      if (pixel.w() == 0 || pixel.w() == 255) continue;
      ++edges;
      darkest = std::min(darkest, pixel.x() / pixel.w());
    }
  }
  QVERIFY(edges >= 50);
  QVERIFY2(std::abs(darkest - shade) <= 0.02f, qPrintable(QString::number(darkest)));
}

float TGlobeRenderTests::CoveredLength(const QImage& shot, bool column) const {
  float covered = 0;
  const int n = column ? shot.height() : shot.width();
  for (int i = 0; i < n; ++i) {
    const QPoint p = column ? QPoint(shot.width() / 2, i) : QPoint(i, shot.height() / 2);
    covered += PixelAt(shot, p).w() / 255;
  }
  return covered;
}

// Where the ray starts and stops meeting the globe's mesh along the same line, found by
// halving the interval.
float TGlobeRenderTests::ReferenceLength(bool column) const {
  const QSize size = F->DeviceSize();
  const TLighting lighting{F->Scene().Light->AbsoluteDirection(), F->Scene().Light->Color};
  const float across = (column ? size.width() / 2 : size.height() / 2) + 0.5f;
  const float centre = (column ? size.height() : size.width()) / 2.0f;
  auto hits = [&](float along) {
    const QPointF point = column ? QPointF(across, along) : QPointF(along, across);
    const auto [origin, direction] = F->Ray(point);
    return bool(CastRay(*F->Scene().Sphere, lighting, origin, direction));
  };
  auto edge = [&](float outside) {
    float in = centre, out = outside;
    for (int step = 0; step < 24; ++step) {
      const float middle = (in + out) / 2;
      if (hits(middle)) {
        in = middle;
      } else {
        out = middle;
      }
    }
    return in;
  };
  return edge(2 * centre) - edge(0);
}

// The vertical field stays 45 degrees: at the same pixel height a 2 : 1 view shows the
// globe as high as a 1044 : 829 one (here 378 : 300), round in both. The true sphere's
// outline from distance 15 spans s tan(asin(1/3)) = 0.8536 of the half-height each way.
void TGlobeRenderTests::sameHeightWhateverTheAspect_data() {
  QTest::addColumn<QSize>("logicalSize");
  QTest::newRow("2 : 1") << QSize(600, 300);
  QTest::newRow("1044 : 829") << QSize(378, 300);
}

void TGlobeRenderTests::sameHeightWhateverTheAspect() {
  QFETCH(QSize, logicalSize);
  F->Reset(logicalSize);
  const QImage shot = F->View().MakeScreenshot();
  QCOMPARE(shot.size(), F->DeviceSize());
  const float height = CoveredLength(shot, true), width = CoveredLength(shot, false);
  // Four samples per pixel: each end of the run is known to a quarter pixel or so.
  QVERIFY2(std::abs(height - ReferenceLength(true)) <= 0.75f, qPrintable(QString::number(height)));
  QVERIFY2(std::abs(width - ReferenceLength(false)) <= 0.75f, qPrintable(QString::number(width)));
  QVERIFY(std::abs(width - height) <= 1);
  // The mesh lies within 0.2 % inside the true sphere.
  const float sphere = 0.853553f * float(shot.height());
  QVERIFY2(height <= sphere + 0.75f && height >= sphere * 0.997f - 0.75f,
           qPrintable(QString("%1 of %2").arg(height).arg(sphere)));
}

HELIORA_TEST_CLASS(TGlobeRenderTests)

#include "GlobeRenderTests.moc"
