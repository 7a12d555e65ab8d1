#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Sphere.h"
#include "ui/view/Viewport3D.h"

namespace {

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Where the globe's outline lies in a frame: the circle that the sphere (radius 5, the
// camera looking at its centre) shows, and how far inside it the outline of its
// tessellated mesh may run (50 segments around, 50 from pole to pole), in device pixels.
struct TOutline {
  QPointF Centre;
  double Radius;
  double Inset;
};

TOutline OutlineIn(QSize frame, double distance) {
  constexpr double kRadius = 5;
  constexpr double kPi = 3.14159265358979;
  const double halfView = Form2->Camera1->AngleOfView() / 2 * kPi / 180;
  const double seen = std::asin(std::min(1.0, kRadius / distance));
  const double radius = std::tan(seen) / std::tan(halfView) * frame.height() / 2;
  const double inset = radius * (1 - std::cos(kPi / 50) * std::cos(kPi / 100));
  return {QPointF(frame.width() / 2.0, frame.height() / 2.0), radius, inset};
}

// Whether each channel of value lies within the range of the 5 x 5 pixels around pixel in
// frame, widened by margin.
bool WithinSurroundings(QRgb value, const QImage& frame, QPoint pixel, int margin) {
  const auto channels = [](QRgb v) {
    return std::array<int, 4>{qRed(v), qGreen(v), qBlue(v), qAlpha(v)};
  };
  std::array<int, 4> low{255, 255, 255, 255}, high{0, 0, 0, 0};
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint at = pixel + QPoint(dx, dy);
      if (!frame.rect().contains(at)) continue;
      const auto c = channels(frame.pixel(at));
      for (int i = 0; i < 4; ++i)
        low[i] = std::min(low[i], c[i]), high[i] = std::max(high[i], c[i]);
    }
  }
  const auto v = channels(value);
  for (int i = 0; i < 4; ++i) {
    if (v[i] < low[i] - margin || v[i] > high[i] + margin) return false;
  }
  return true;
}

// The view's whole frame smoothed both ways, with the window's background or the scene
// alone.
struct TFrames {
  QImage Reference;  // four samples
  QImage Banded;
  // Banded again, from the ring's layer as the first banded frame left it.
  QImage BandedAgain;
  QImage OneSample;  // one sample, not smoothed
  QImage Unringed;   // four samples, the ring hidden: what lies under the ring
  // Four samples at twice the size each way, each 2 x 2 averaged: sixteen a pixel. A ring
  // seen nearly edge-on is squeezed to slivers of triangles, each of which four samples
  // shade once a pixel; sixteen show what the picture there averages to.
  QImage Finer;
  QImage FinerUnringed;
};

// Each pixel the mean of the 2 x 2 pixels of frame that it covers.
QImage Halved(const QImage& frame) {
  QImage half(frame.size() / 2, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      int sum[4] = {};
      for (int i = 0; i < 4; ++i) {
        const QRgb p = frame.pixel(2 * x + i % 2, 2 * y + i / 2);
        sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
      }
      half.setPixel(x, y,
                    qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
    }
  }
  return half;
}
enum class TBackground { With, Without };

TFrames FramesOf(TViewport3D& view, TBackground background = TBackground::With) {
  const TPictureHandle picture = view.Background();
  if (background == TBackground::Without) view.SetBackground(TPictureHandle());
  TFrames frames;
  view.SetEdgeSmoothing(TEdgeSmoothing::FourSamples);
  frames.Reference = view.WholeFrame();
  view.SetEdgeSmoothing(TEdgeSmoothing::None);
  frames.OneSample = view.WholeFrame();
  view.SetEdgeSmoothing(TEdgeSmoothing::FourSamples);
  const bool ringed = Form2->Disk1->Visible();
  Form2->Disk1->SetVisible(false);
  frames.Unringed = view.WholeFrame();
  if (ringed) frames.FinerUnringed = Halved(view.WholeFrame(frames.Reference.size() * 2));
  Form2->Disk1->SetVisible(ringed);
  if (ringed) frames.Finer = Halved(view.WholeFrame(frames.Reference.size() * 2));
  view.SetEdgeSmoothing(TEdgeSmoothing::Band);
  frames.Banded = view.WholeFrame();
  frames.BandedAgain = view.WholeFrame();
  if (background == TBackground::Without) view.SetBackground(picture);
  return frames;
}

// The greatest difference between the two frames among the 5 x 5 pixels around pixel.
int StepAround(const QImage& a, const QImage& b, QPoint pixel) {
  int step = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint at = pixel + QPoint(dx, dy);
      if (a.rect().contains(at)) step = std::max(step, Difference(a.pixel(at), b.pixel(at)));
    }
  }
  return step;
}

QRgb PixelAt(const QImage& frame, QPointF point) {
  const QPoint p(std::clamp(int(std::floor(point.x())), 0, frame.width() - 1),
                 std::clamp(int(std::floor(point.y())), 0, frame.height() - 1));
  return frame.pixel(p);
}

// The picture with a bright spoke painted from its middle to the right: it no longer looks
// the same turned, so a ring showing it is neither laid turned nor profiled.
QImage WithSpoke(QImage picture) {
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = picture.width() / 2; x < picture.width(); ++x) {
      const QPointF off = QPointF(x + 0.5, y + 0.5) - middle;
      if (std::abs(off.y()) < 0.04 * off.x() && std::hypot(off.x(), off.y()) < middle.x()) {
        picture.setPixel(x, y, qRgba(250, 250, 240, 255));
      }
    }
  }
  return picture;
}

// What a row changes of the ring, put back as it was when the row ends.
class TRingChange {
 public:
  TRingChange(float opacity, bool spoke)
      : FRing(*Form2->Disk1), FPicture(FRing.MaterialSource()->Texture()) {
    FRing.SetOpacity(opacity);
    if (spoke) FRing.MaterialSource()->SetTexture(WithSpoke(FPicture.Picture()));
  }
  ~TRingChange() {
    FRing.SetOpacity(1);
    FRing.MaterialSource()->SetTexture(FPicture);
  }
  TRingChange(const TRingChange&) = delete;
  TRingChange& operator=(const TRingChange&) = delete;

 private:
  TDisk& FRing;
  TPictureHandle FPicture;
};

}  // namespace

// The globe's outline smoothed by a band, and a ring drawn with one sample a pixel, give
// the picture of four samples a pixel: the same pixels away from the outline and the
// ring, along the outline no further from them than four samples' coverage can be from
// the true one, and on the ring within what the four-sample frame shows around each pixel.
class EdgeSmoothingTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;

 private slots:
  void initTestCase() { FWindows.emplace(); }
  void cleanupTestCase() { FWindows.reset(); }

  void bandGivesTheFourSamplePicture_data() {
    QTest::addColumn<int>("body");
    QTest::addColumn<double>("distance");
    QTest::addColumn<float>("tiltX");
    QTest::addColumn<float>("tiltZ");
    QTest::addColumn<bool>("ringInSight");
    QTest::addColumn<float>("ringOpacity");
    QTest::addColumn<bool>("spoke");
    // The ringed bodies as they are shown, and orbited until the ring is seen nearly
    // edge-on, where the picture of the ring is squeezed many texels to a pixel.
    const struct {
      const char* Name;
      int Index;
      float TiltX, TiltZ;
    } views[] = {
        {"Neptune (dark)", 4, 0, 0},          {"Venus (bright)", 7, 0, 0},
        {"Saturn and its ring", 5, -5, 0},    {"Saturn, the ring nearly edge-on", 5, -0.5f, 0},
        {"Uranus and its ring", 6, -10, -97}, {"Uranus, the ring nearly edge-on", 6, -0.5f, -97}};
    for (const auto& v : views) {
      for (double distance : {7.0, 15.0, 39.0}) {
        // From distance 7 the camera lies inside Uranus's ring, which is then out of sight.
        const bool ringInSight = v.Index == 5 || (v.Index == 6 && distance > 7);
        QTest::addRow("%s at %g", v.Name, distance)
            << v.Index << distance << v.TiltX << v.TiltZ << ringInSight << 1.0f << false;
      }
    }
    // The ring's layer made otherwise: of a ring less than opaque, whose taps are not
    // profiled, and of a picture that does not look the same turned, laid as it is.
    QTest::addRow("Saturn, its ring half clear, at 15")
        << 5 << 15.0 << -5.0f << 0.0f << true << 0.5f << false;
    QTest::addRow("Saturn, a ring not the same turned, at 15")
        << 5 << 15.0 << -5.0f << 0.0f << true << 1.0f << true;
    QTest::addRow("Saturn, a ring not the same turned, nearly edge-on, at 15")
        << 5 << 15.0 << -0.5f << 0.0f << true << 1.0f << true;
  }
  void bandGivesTheFourSamplePicture() {
    QFETCH(int, body);
    QFETCH(double, distance);
    QFETCH(float, tiltX);
    QFETCH(float, tiltZ);
    QFETCH(bool, ringInSight);
    QFETCH(float, ringOpacity);
    QFETCH(bool, spoke);
    TViewport3D& view = *Form2->Viewport3D1;
    SelectBody(body);
    const TRingChange ringChange(ringOpacity, spoke);
    TDummy& rig = *Form2->Dummy1;
    rig.RotationAngle.SetX(0), rig.RotationAngle.SetZ(0);
    rig.RotationAngle.SetX(tiltX), rig.RotationAngle.SetZ(tiltZ);
    Form2->Camera1->Position.SetZ(float(-distance));
    const TFrames frames = FramesOf(view);
    const TFrames alone = FramesOf(view, TBackground::Without);
    QVERIFY(!frames.Reference.isNull());
    QCOMPARE(frames.Banded.size(), frames.Reference.size());
    // A frame drawn from a layer kept lays the ring's part before the globe where that
    // part lies, and nowhere else: the same pixels as the frame that made the layer.
    QVERIFY(frames.BandedAgain == frames.Banded);
    QVERIFY(alone.BandedAgain == alone.Banded);

    const TOutline outline = OutlineIn(frames.Reference.size(), distance);
    const QImage& reference = frames.Reference;
    int fromFourSamples = 0, onRing = 0, ringStray = 0, stray = 0;
    for (int y = 0; y < reference.height(); ++y) {
      for (int x = 0; x < reference.width(); ++x) {
        const QPoint pixel(x, y);
        const QRgb shown = frames.Banded.pixel(pixel);
        const int difference = Difference(shown, reference.pixel(pixel));
        if (difference != 0) ++fromFourSamples;
        // Where the ring shows, or is within two pixels of showing, with four samples.
        const int ringStep = frames.Finer.isNull()
                                 ? 0
                                 : std::max(StepAround(reference, frames.Unringed, pixel),
                                            StepAround(frames.Finer, frames.FinerUnringed, pixel));
        // The scene alone: its alpha is the share of the pixel that the globe covers.
        const int coverage =
            std::abs(qAlpha(alone.Banded.pixel(pixel)) - qAlpha(alone.Reference.pixel(pixel)));
        const QPointF centre(x + 0.5, y + 0.5);
        const QPointF fromMiddle = centre - outline.Centre;
        const double radius = std::hypot(fromMiddle.x(), fromMiddle.y());
        const bool onOutline =
            radius > outline.Radius - outline.Inset - 2 && radius < outline.Radius + 2;
        bool right = false;
        if (ringStep > 0) {
          // On the ring: coloured as the four- or the sixteen-sample frame around it, to a
          // quarter of the step from what lies under the ring to the ring (and from the
          // background to the globe on the outline), and a few levels for the rounding.
          // Both shade each triangle once a pixel, and seen nearly edge-on the ring is
          // slivers of triangles: there they lose or double the picture's finest rings in a
          // few pixels of a thousand, which the taps across each pixel do not.
          int step = ringStep;
          if (onOutline) {
            const QPointF out = fromMiddle / radius;
            step = std::max(step, Difference(PixelAt(reference, centre - out * (outline.Inset + 3)),
                                             PixelAt(reference, centre + out * 3)));
          }
          ++onRing;
          right = WithinSurroundings(shown, reference, pixel, 3 + step / 4) ||
                  WithinSurroundings(shown, frames.Finer, pixel, 3 + step / 4);
          if (!right) {
            ++ringStray;
            continue;
          }
        } else if (onOutline) {
          // On the outline: covered as with four samples to one sample point of four, and
          // coloured as the four-sample frame around it, to a quarter of the step from
          // background to globe there. Four samples round each sample before averaging,
          // one rounds once: a few levels more.
          const QPointF out = fromMiddle / radius;
          const int step = Difference(PixelAt(reference, centre - out * (outline.Inset + 3)),
                                      PixelAt(reference, centre + out * 3));
          right =
              coverage <= 255 / 4 + 1 && WithinSurroundings(shown, reference, pixel, 3 + step / 4);
        } else {
          // Elsewhere the band changes nothing: the pixel is that of one sample, and covered
          // as with four. (One sample is shaded in the pixel's middle, four samples shade
          // each triangle that meets a pixel in the middle of the samples it covers: on the
          // mesh's inner edges the two differ by what the surface changes inside a pixel.)
          right = coverage == 0 && shown == frames.OneSample.pixel(pixel);
        }
        if (!right && ++stray <= 5) {
          qWarning("(%d, %d) at %.1f of %.1f: coverage differs by %d, colour by %d, ring step %d",
                   x, y, radius, outline.Radius, coverage, difference, ringStep);
        }
      }
    }
    qInfo("%d pixels differ from four samples, %d by the ring, %d of them beyond", fromFourSamples,
          onRing, ringStray);
    QVERIFY2(onRing >= (ringInSight ? 1000 : 0), qPrintable(QString::number(onRing)));
    QVERIFY2(ringStray <= 1 + onRing / 500, qPrintable(QString::number(ringStray)));
    QCOMPARE(stray, 0);
  }

  // Saturn's ring looks the same however far it has turned: as the globe spins inside it,
  // a frame draws the globe's own rectangle, and the ring again only where the ring's
  // roundings come to half a pixel or move its edge past a pixel's: a few frames a
  // minute, not one in four.
  void spinningInsideSaturnsRingRedrawsTheGlobeAlone() {
    TViewport3D& view = *Form2->Viewport3D1;
    if (view.FrameDelivery() != TViewport3D::TFrameDelivery::ReadBack) {
      QSKIP("the OpenGL widget draws whole frames");
    }
    SelectBody(5);
    FWindows->Time().Advance(3.5);  // any camera approach is over
    view.GrabFrame();
    QTest::qWait(50);  // that frame painted
    // The globe's outline box, in the view's logical pixels, and two pixels more each way.
    const qreal scale = view.devicePixelRatioF();
    const TOutline outline = OutlineIn(view.size() * scale, -Form2->Camera1->Position.Z());
    const QRectF globe(outline.Centre - QPointF(outline.Radius, outline.Radius),
                       QSizeF(2 * outline.Radius, 2 * outline.Radius));
    const QRect allowed = QRectF(globe.topLeft() / scale, globe.size() / scale)
                              .toAlignedRect()
                              .adjusted(-2, -2, 2, 2);
    struct TPainted : QObject {
      QRect Allowed;
      int Frames = 0, Beyond = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++Frames;
        if (!Allowed.contains(static_cast<QPaintEvent*>(event)->rect())) ++Beyond;
        return false;
      }
    } painted;
    painted.Allowed = allowed;
    view.installEventFilter(&painted);
    const float start = Form2->Sphere1->RotationAngle.Y();
    // Half a second at a time for a minute: the globe turns a good way round.
    for (int step = 0; step < 120; ++step) {
      FWindows->Time().AdvanceMs(500);
      view.GrabFrame();
      QCoreApplication::processEvents();
    }
    view.removeEventFilter(&painted);
    QVERIFY2(std::abs(Form2->Sphere1->RotationAngle.Y() - start) > 30,
             qPrintable(QString::number(Form2->Sphere1->RotationAngle.Y() - start)));
    QVERIFY2(painted.Frames >= 100, qPrintable(QString::number(painted.Frames)));
    QVERIFY2(painted.Beyond <= 4, qPrintable(QString("%1 of %2 frames drew beyond the globe")
                                                 .arg(painted.Beyond)
                                                 .arg(painted.Frames)));
  }
};

HELIORA_TEST_CLASS(EdgeSmoothingTests)

#include "EdgeSmoothingTests.moc"
