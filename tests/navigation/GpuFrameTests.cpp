#include <QFileInfo>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "GlCallLog.h"
#include "MainWindowInput.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "ui/controls/Button.h"
#include "ui/view/Viewport3D.h"

namespace {

// A quiet spell this long means the view has drawn what it was asked for.
constexpr int kSettleMs = 300;

TProgramWindows* GWindows = nullptr;

void Settle() {
  int frames = 0;
  do {
    frames = Form2->Viewport3D1->FramesDrawn();
    QTest::qWait(kSettleMs);
  } while (Form2->Viewport3D1->FramesDrawn() != frames);
}

// The spin for steps screen refreshes of animation time, the view drawing as it goes.
void Spin(int steps) {
  for (int step = 0; step < steps; ++step) {
    GWindows->Time().AdvanceMs(17);
    QTest::qWait(5);
  }
}

void ClickBody(int button) {
  const QWidget* chosen = button == 6 ? Form2->Button6 : Form2->Button7;
  QTest::mouseClick(&MainWindow(), Qt::LeftButton, {},
                    chosen->mapTo(Form2, chosen->rect().center()));
}

// A drag across the view in 30 steps, the spin going on.
void Drag(QPoint by) {
  QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, kOnView);
  for (int step = 1; step <= 30; ++step) {
    QTest::mouseMove(&MainWindow(), kOnView + by * step / 30);
    Spin(1);
  }
  QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, kOnView + by);
}

bool IsReadBack(const TGlCall& call) { return call.Name != "glFinish"; }

// A call made by the program's own code, which lives in the test program.
bool IsOurs(const TGlCall& call) {
  return QFileInfo(QString::fromStdString(call.Caller)).canonicalFilePath() ==
         QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

QString Listed(const std::vector<TGlCall>& calls) {
  QStringList lines;
  for (const TGlCall& call : calls) {
    lines << QString::fromStdString(call.Name + " from " + call.Caller);
  }
  return lines.join('\n');
}

// The greatest difference of a channel between the two frames, and where.
std::pair<int, QPoint> LargestDifference(const QImage& a, const QImage& b) {
  std::pair<int, QPoint> largest{0, {}};
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (d > largest.first) largest = {d, QPoint(x, y)};
    }
  }
  return largest;
}

}  // namespace

// On a graphics card (Mesa's software rasteriser presented as one, see GlCallLog.h) the
// view's frames reach the window through the OpenGL widget, drawn whole at four samples a
// pixel: while the ringed bodies spin, are dragged and zoomed, no frame reads anything back
// nor waits for the card, and what the window gets is the four-sample frame.
class GpuFrameTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;

 private slots:
  void initTestCase() {
    FWindows.emplace();
    GWindows = &*FWindows;
    FWindows->Time().Advance(3.5);  // the camera approach is over
    QCOMPARE(Form2->Viewport3D1->FrameDelivery(), TViewport3D::TFrameDelivery::OpenGL);
  }
  void cleanupTestCase() {
    FWindows.reset();
    GWindows = nullptr;
  }

  void framesReadNothingBack_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("Saturn") << 6;
    QTest::newRow("Uranus") << 7;
  }
  void framesReadNothingBack() {
    QFETCH(int, button);
    TViewport3D& view = *Form2->Viewport3D1;
    ClickBody(button);
    Settle();
    const std::size_t before = GlCallsLogged().size();
    const std::pair<const char*, std::function<void()>> steps[] = {{"spinning", [] { Spin(60); }},
                                                                   {"dragged",
                                                                    [] {
                                                                      Drag({120, 70});
                                                                    }},
                                                                   {"zoomed", [] {
                                                                      SendWheel(kOnView, {0, 120});
                                                                      Spin(20);
                                                                      SendWheel(kOnView, {0, 120});
                                                                      Spin(20);
                                                                    }}};
    for (const auto& [name, step] : steps) {
      const int frames = view.FramesDrawn();
      step();
      Settle();
      QVERIFY2(view.FramesDrawn() > frames, name);
    }
    std::vector<TGlCall> calls = GlCallsLogged();
    calls.erase(calls.begin(), calls.begin() + std::ptrdiff_t(before));
    std::vector<TGlCall> readBacks, ourWaits;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(readBacks), IsReadBack);
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(ourWaits),
                 [](const TGlCall& call) { return !IsReadBack(call) && IsOurs(call); });
    QVERIFY2(readBacks.empty(), qPrintable(Listed(readBacks)));
    QVERIFY2(ourWaits.empty(), qPrintable(Listed(ourWaits)));

    // The window's frame is the read-back path's four-sample frame of the same scene.
    // Both are drawn by the same passes into targets alike: nothing but the rounding of
    // the blending may tell them apart.
    view.SetEdgeSmoothing(TEdgeSmoothing::FourSamples);
    const QImage shown = view.GrabFrame();
    const QImage fourSamples = view.WholeFrame();
    QCOMPARE(shown.size(), fourSamples.size());
    const auto [difference, at] = LargestDifference(shown, fourSamples);
    QVERIFY2(difference <= 1,
             qPrintable(QString("%1 at (%2, %3)").arg(difference).arg(at.x()).arg(at.y())));
    // The log sees read-backs: the grab of the window's frame is one.
    const std::vector<TGlCall> grabbed = GlCallsLogged();
    QVERIFY(std::any_of(grabbed.begin() + std::ptrdiff_t(before + calls.size()), grabbed.end(),
                        [](const TGlCall& call) { return call.Name == "glReadPixels"; }));
  }

  // A context lost, to a reset of the graphics card that the driver reports or destroyed by
  // Qt as when the OpenGL widget changes window, is let go and made anew, and the picture
  // comes back the same; the window stays full screen.
  void lostContextComesBackWithTheSamePicture_data() {
    QTest::addColumn<bool>("reset");
    QTest::newRow("reset of the graphics card") << true;
    QTest::newRow("destroyed and made again by Qt") << false;
  }
  void lostContextComesBackWithTheSamePicture() {
    QFETCH(bool, reset);
    TViewport3D& view = *Form2->Viewport3D1;
    ClickBody(6);
    Settle();
    const QImage before = view.GrabFrame();
    QSignalSpy letGo(view.Context(), &QOpenGLContext::aboutToBeDestroyed);
    if (reset) {
      ReportGraphicsReset();
      view.Repaint();
    } else {
      auto* surface = view.findChild<QOpenGLWidget*>();
      QVERIFY(surface);
      QWidget elsewhere;
      surface->setParent(&elsewhere);
      surface->setParent(&view);
      surface->setGeometry(view.rect());
      surface->lower();
      surface->show();
    }
    QTRY_COMPARE(letGo.count(), 1);
    QTRY_VERIFY(view.Context() && view.Context()->isValid());
    Settle();
    const QImage after = view.GrabFrame();
    QCOMPARE(after.size(), before.size());
    const auto [difference, at] = LargestDifference(after, before);
    QVERIFY2(difference == 0,
             qPrintable(QString("%1 at (%2, %3)").arg(difference).arg(at.x()).arg(at.y())));
    QVERIFY(Form2->isFullScreen());
  }
};

HELIORA_TEST_CLASS(GpuFrameTests)

#include "GpuFrameTests.moc"
