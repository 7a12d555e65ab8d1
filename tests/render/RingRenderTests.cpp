#include <QTest>
#include <cmath>

#include "RenderFixture.h"
#include "TestRegistry.h"

namespace {

using TLayers = TRenderFixture::TLayers;

// Every seventh pixel each way: enough pixels of each kind, few enough rays.
constexpr int kGridStep = 7;

// Three blends, each stored in 8 bits: 0.5 each, and llvmpipe's 8-bit blending.
constexpr float kBlendTolerance = 2;

QString Text(const QVector4D& v) {
  return QString("(%1 %2 %3 %4)").arg(v.x()).arg(v.y()).arg(v.z()).arg(v.w());
}

}  // namespace

// The ring is drawn after the globe, both of its coincident faces, face one first: a
// texel of alpha a covers as 1 - (1 - a)^2, over the globe and over the background
// alike; a texel of alpha 0 changes nothing, and the globe hides the ring behind it.
class TRingRenderTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void coverage_data();
  void coverage();

 private:
  std::unique_ptr<TRenderFixture> F;
};

void TRingRenderTests::initTestCase() { F = std::make_unique<TRenderFixture>(); }

void TRingRenderTests::init() { F->Reset(); }

void TRingRenderTests::coverage_data() {
  QTest::addColumn<float>("tilt");
  QTest::addColumn<uint>("texel");
  QTest::newRow("Saturn tilt, alpha 0.5") << -5.0f << 0x80808080u;
  QTest::newRow("steep tilt, alpha 0.5") << -30.0f << 0x80808080u;
  QTest::newRow("steep tilt, coloured alpha 0.5") << -30.0f << 0x80604020u;
  QTest::newRow("steep tilt, alpha 0") << -30.0f << 0x00000000u;
}

void TRingRenderTests::coverage() {
  QFETCH(float, tilt);
  QFETCH(uint, texel);
  F->Scene().Globe->SetTexture(UniformPicture(0xFF3070B0));
  F->Scene().Ring->SetTexture(UniformPicture(texel));
  F->Scene().Dummy->RotationAngle.SetX(tilt);
  const QImage without = F->View().MakeScreenshot();
  F->Scene().Disk->SetVisible(true);
  const QImage with = F->View().MakeScreenshot();

  const float a = float(qAlpha(texel)) / 255;
  const QVector4D ring(qRed(texel), qGreen(texel), qBlue(texel), qAlpha(texel));
  QMap<TLayers, int> counted;
  for (int y = kGridStep / 2; y < with.height(); y += kGridStep) {
    for (int x = kGridStep / 2; x < with.width(); x += kGridStep) {
      const auto layers = F->LayersAt({x, y});
      if (!layers) continue;
      ++counted[*layers];
      const QVector4D before = PixelAt(without, {x, y}), after = PixelAt(with, {x, y});
      const bool ringShows = *layers == TLayers::Ring || *layers == TLayers::RingOverGlobe;
      // Twice source-over: ring (2 - a) + before (1 - a)^2.
      const QVector4D expected = ringShows ? ring * (2 - a) + before * (1 - a) * (1 - a) : before;
      const QVector4D d = after - expected;
      const float difference =
          std::max({std::abs(d.x()), std::abs(d.y()), std::abs(d.z()), std::abs(d.w())});
      QVERIFY2(difference <= (ringShows && a > 0 ? kBlendTolerance : 0),
               qPrintable(QString("pixel %1, %2: %3, expected %4")
                              .arg(x)
                              .arg(y)
                              .arg(Text(after), Text(expected))));
    }
  }
  QVERIFY2(counted[TLayers::Ring] >= 20 && counted[TLayers::RingOverGlobe] >= 20 &&
               counted[TLayers::Globe] >= 20 && counted[TLayers::None] >= 20,
           qPrintable(QString("%1 ring, %2 ring over globe, %3 globe, %4 nothing")
                          .arg(counted[TLayers::Ring])
                          .arg(counted[TLayers::RingOverGlobe])
                          .arg(counted[TLayers::Globe])
                          .arg(counted[TLayers::None])));
}

HELIORA_TEST_CLASS(TRingRenderTests)

#include "RingRenderTests.moc"
