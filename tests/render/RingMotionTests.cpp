#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

#include "RenderFixture.h"
#include "TestRegistry.h"

namespace {

// The frame in motion taps the ring where four samples lie, where four samples shade each
// triangle once a pixel: within what the four-sample frame shows in the 3 x 3 pixels
// around, and a few levels of 8-bit blending.
constexpr int kMotionTolerance = 4;
// A frame in motion drawn from a ring's profile takes the mean over the pixel, not the four
// points: where a band's crest falls between them, a pixel or two can come out a level
// beyond their range.
constexpr int kProfileStraySlack = 2;

// The pixels of moving that lie outside the range of the 3 x 3 pixels of reference
// around them by more than the tolerance.
int StrayPixels(const QImage& moving, const QImage& reference) {
  int stray = 0;
  for (int y = 0; y < moving.height(); ++y) {
    for (int x = 0; x < moving.width(); ++x) {
      QVector4D low(255, 255, 255, 255), high(0, 0, 0, 0);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint at(std::clamp(x + dx, 0, moving.width() - 1),
                          std::clamp(y + dy, 0, moving.height() - 1));
          const QVector4D v = PixelAt(reference, at);
          for (int i = 0; i < 4; ++i)
            low[i] = std::min(low[i], v[i]), high[i] = std::max(high[i], v[i]);
        }
      }
      const QVector4D v = PixelAt(moving, {x, y});
      for (int i = 0; i < 4; ++i) {
        if (v[i] < low[i] - kMotionTolerance || v[i] > high[i] + kMotionTolerance) {
          ++stray;
          break;
        }
      }
    }
  }
  return stray;
}

constexpr int kRingPictureSize = 512;

// 512 x 512, looking the same turned about its middle, as a ring system's picture does:
// clear inside a quarter of its width and beyond its rim, between them bands of a level and
// a cover (premultiplied, blue 96) that levelAndAlpha gives for the distance from the middle.
template <typename TBands>
QImage TurnedRingPicture(TBands levelAndAlpha) {
  constexpr int kSize = kRingPictureSize;
  QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const float r = std::hypot(float(x) + 0.5f - kSize / 2, float(y) + 0.5f - kSize / 2);
      if (r < kSize / 4 || r > kSize / 2 - 2) {
        line[x] = 0;
        continue;
      }
      const auto [level, alpha] = levelAndAlpha(r);
      line[x] = qRgba(level * alpha / 255, (255 - level) * alpha / 255, 96 * alpha / 255, alpha);
    }
  }
  return picture;
}

// Bands of colour and cover that change every few texels, opaque and translucent.
QImage BandedRingPicture() {
  return TurnedRingPicture([](float r) {
    const int band = int(r / 6);
    return std::pair{80 + (band * 37) % 170, band % 3 == 0 ? 255 : band % 3 == 1 ? 128 : 40};
  });
}

// Bands that shade smoothly into each other over a few texels and edges over 24, as a ring
// system's do: its profile gives it, and a layer made while the view moves is drawn from
// the profile.
QImage SmoothRingPicture() {
  return TurnedRingPicture([](float r) {
    constexpr float kSize = kRingPictureSize;
    const float edges = std::clamp((r - kSize / 4) / 24, 0.0f, 1.0f) *
                        std::clamp((kSize / 2 - 2 - r) / 24, 0.0f, 1.0f);
    return std::pair{int(80 + 170 * (0.5f + 0.5f * std::cos(r / 7))),
                     int((40 + 215 * (0.5f + 0.5f * std::sin(r / 4))) * edges)};
  });
}

}  // namespace

// While the view moves, a ring's layer made anew is made quick (four taps a pixel, or the
// mean of its profile over the pixel where the profile gives the picture); once the view has
// rested a moment the view draws once more by itself, with the whole layer: the picture at
// rest is the whole frame's, and the one in motion no worse than four samples give.
class TRingMotionTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { F = std::make_unique<TRenderFixture>(); }
  void init() { F->Reset(); }
  void movedRingIsDrawnWholeOnceAtRest_data();
  void movedRingIsDrawnWholeOnceAtRest();

 private:
  std::unique_ptr<TRenderFixture> F;
};

void TRingMotionTests::movedRingIsDrawnWholeOnceAtRest_data() {
  QTest::addColumn<float>("tiltX");
  QTest::addColumn<float>("turnY");
  QTest::addColumn<float>("cameraZ");
  // A ring's picture that looks the same turned: with hard bands a few texels wide, whose
  // taps in motion must follow the picture, not a smoother account of it; or with smooth
  // bands, drawn in motion from its profile.
  QTest::addColumn<QString>("ring");
  QTest::newRow("rig turned") << -25.0f << 30.0f << -15.0f << "gradient";
  QTest::newRow("nearly edge-on") << -3.0f << 10.0f << -15.0f << "gradient";
  QTest::newRow("camera nearer") << -20.0f << 0.0f << -11.0f << "gradient";
  QTest::newRow("banded ring, rig turned") << -25.0f << 30.0f << -15.0f << "banded";
  QTest::newRow("smooth bands, rig turned") << -25.0f << 30.0f << -15.0f << "smooth";
  QTest::newRow("smooth bands, nearly edge-on") << -3.0f << 10.0f << -15.0f << "smooth";
  QTest::newRow("smooth bands, camera nearer") << -20.0f << 0.0f << -11.0f << "smooth";
}

void TRingMotionTests::movedRingIsDrawnWholeOnceAtRest() {
  QFETCH(float, tiltX);
  QFETCH(float, turnY);
  QFETCH(float, cameraZ);
  QFETCH(QString, ring);
  TViewport3D& view = F->View();
  if (view.FrameDelivery() != TViewport3D::TFrameDelivery::ReadBack) {
    QFAIL("the view does not read its frames back on a software rasteriser");
  }
  // Opaque, as the window shows it, and under the ring's layer.
  view.SetBackground(UniformPicture(0xFF204060));
  F->Scene().Globe->SetTexture(GradientPicture());
  F->Scene().Ring->SetTexture(ring == "banded"   ? BandedRingPicture()
                              : ring == "smooth" ? SmoothRingPicture()
                                                 : GradientPicture());
  F->Scene().Dummy->RotationAngle.SetX(-10);
  F->Scene().Disk->SetVisible(true);
  view.GrabFrame();
  QTest::qWait(300);  // any frame still due is drawn
  // Moved as a drag or a wheel moves it: the frame comes from the event loop.
  const int before = view.FramesDrawn();
  F->Scene().Dummy->RotationAngle.SetX(tiltX);
  F->Scene().Dummy->RotationAngle.SetY(turnY);
  F->Scene().Camera->Position.SetZ(cameraZ);
  QTRY_VERIFY_WITH_TIMEOUT(view.FramesDrawn() > before, 5000);
  const QImage moving = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Nothing changes any more: the view draws the whole layer by itself.
  QTRY_VERIFY_WITH_TIMEOUT(view.FramesDrawn() > before + 1, 5000);
  QTest::qWait(500);
  QCOMPARE(view.FramesDrawn(), before + 2);
  QCOMPARE(view.GrabFrame(), view.WholeFrame());
  view.SetEdgeSmoothing(TEdgeSmoothing::FourSamples);
  const QImage reference = view.WholeFrame();
  view.SetEdgeSmoothing(TEdgeSmoothing::Band);
  QCOMPARE(moving.size(), reference.size());
  // Where even the whole layer's picture strays (a pixel split between the ring before and
  // behind the globe, told by its middle), the one in motion may stray too; nowhere else.
  const int stray = StrayPixels(moving, reference);
  const int strayAtRest = StrayPixels(view.GrabFrame(), reference);
  const int slack = ring == "smooth" ? kProfileStraySlack : 0;
  QVERIFY2(stray <= strayAtRest + slack,
           qPrintable(QString("%1 pixels beyond the four-sample frame, %2 at rest")
                          .arg(stray)
                          .arg(strayAtRest)));
}

HELIORA_TEST_CLASS(TRingMotionTests)

#include "RingMotionTests.moc"
