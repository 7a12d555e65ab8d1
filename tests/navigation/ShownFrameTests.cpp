#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>

#include "MainWindowInput.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "WindowManager.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "scene/Sphere.h"
#include "ui/controls/Button.h"
#include "ui/controls/Panel.h"
#include "ui/view/Viewport3D.h"

namespace {

using TSteps = std::function<void()>;

// A quiet spell this long means the view has drawn what it was asked for.
constexpr int kSettleMs = 300;
// How long a loaded machine's window manager may take to minimise or restore the window.
constexpr int kPatienceMs = 30000;

// The windows of the running test class.
TProgramWindows* GWindows = nullptr;

// Runs the spin for a third of a second of animation time, in steps of about a screen
// refresh, letting the view draw as it goes.
void Spin() {
  for (int step = 0; step < 20; ++step) {
    GWindows->Time().AdvanceMs(17);
    QTest::qWait(5);
  }
}

void Click(QWidget* button) {
  QTest::mouseClick(&MainWindow(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
}

void Drag(QPoint by) {
  QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, kOnView);
  QTest::mouseMove(&MainWindow(), kOnView + by / 2);
  QTest::mouseMove(&MainWindow(), kOnView + by);
  QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, kOnView + by);
}

// Waits until a while passes without a frame.
void Settle() {
  int frames = 0;
  do {
    frames = Form2->Viewport3D1->FramesDrawn();
    QTest::qWait(kSettleMs);
  } while (Form2->Viewport3D1->FramesDrawn() != frames);
}

// Whether two colours differ by more than tolerance in a channel.
bool Differ(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
         std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

// The first pixel at which two pictures of the same size differ by more than tolerance in
// a channel, as text; empty if none.
QString FirstDifference(const QImage& seen, const QImage& expected, int tolerance = 0) {
  if (seen.size() != expected.size()) {
    return QString("sizes %1 x %2 and %3 x %4")
        .arg(seen.width())
        .arg(seen.height())
        .arg(expected.width())
        .arg(expected.height());
  }
  if (seen == expected) return {};
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      if (Differ(seen.pixel(x, y), expected.pixel(x, y), tolerance)) {
        return QString("pixel %1, %2: %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(seen.pixel(x, y), 8, 16)
            .arg(expected.pixel(x, y), 8, 16);
      }
    }
  }
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(TSteps)

// A frame of the main window draws again only what the globe and ring covered or cover.
// After what a user does (the spin, a change of body, a drag, a zoom step, the panel
// hidden) the view's picture must equal a whole frame drawn anew, and the screen must
// show it with the overlays painted over it, as the window paints itself whole.
class ShownFrameTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    FWindows.emplace();
    GWindows = &*FWindows;
    FWindows->Time().Advance(3.5);  // the camera approach is over
  }
  void cleanupTestCase() {
    FWindows.reset();
    GWindows = nullptr;
  }

  void init() {
    SelectBody(0);
    Form2->Camera1->Position.SetZ(-15);
    Form2->Dummy1->RotationAngle.SetX(0);
    Form2->Dummy1->RotationAngle.SetY(0);
    Form2->Panel1->SetVisible(true);
  }

  void shownFrameIsAWholeFrame_data() {
    QTest::addColumn<TSteps>("steps");
    QTest::newRow("globe spinning") << TSteps(Spin);
    QTest::newRow("Saturn chosen") << TSteps([] {
      Click(Form2->Button6);
      Spin();
    });
    QTest::newRow("Saturn, then Earth") << TSteps([] {
      Click(Form2->Button6);
      Spin();
      Click(Form2->Button1);
      Spin();
    });
    QTest::newRow("dragged") << TSteps([] {
      Click(Form2->Button7);
      Drag({60, 35});
      Spin();
    });
    QTest::newRow("zoomed in, then out") << TSteps([] {
      Click(Form2->Button6);
      SendWheel(kOnView, {0, 120});
      Spin();
      SendWheel(kOnView, {0, -120});
      SendWheel(kOnView, {0, -120});
      Spin();
    });
    QTest::newRow("panel hidden") << TSteps([] {
      QTest::mouseDClick(&MainWindow(), Qt::LeftButton, {}, kOnView);
      QVERIFY(!Form2->Panel1->Visible());
      Spin();
    });
  }

  void shownFrameIsAWholeFrame() {
    QFETCH(TSteps, steps);
    steps();
    Settle();
    TViewport3D& view = *Form2->Viewport3D1;
    const QImage whole = view.WholeFrame();
    const QString kept = FirstDifference(view.GrabFrame(), whole);
    QVERIFY2(kept.isEmpty(), qPrintable("the view's picture: " + kept));
    const QImage shown = MainWindow()
                             .screen()
                             ->grabWindow(MainWindow().winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage painted = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Through the OpenGL widget the overlays are laid over the frame by OpenGL's blending,
    // which rounds their edges' 8-bit values otherwise than the painter does: a level at
    // most, and 2 allowed.
    const bool composedByOpenGL = view.FrameDelivery() == TViewport3D::TFrameDelivery::OpenGL;
    const QString screen = FirstDifference(shown, painted, composedByOpenGL ? 2 : 0);
    QVERIFY2(screen.isEmpty(), qPrintable("the screen: " + screen));
    // Where no overlay lies, the screen holds the frame's own pixels.
    const qreal scale = view.devicePixelRatioF();
    const QRect middle(QPoint(view.width() / 2 - 100, view.height() / 2 - 100) * scale,
                       QSize(200, 200) * scale);
    const QPoint origin = view.mapTo(Form2, QPoint(0, 0)) * scale;
    const QString frame = FirstDifference(shown.copy(middle.translated(origin)),
                                          whole.copy(middle).convertToFormat(QImage::Format_RGB32));
    QVERIFY2(frame.isEmpty(), qPrintable("the screen's middle: " + frame));
  }

  // While nobody sees the window the spin goes on, but no frame is drawn. The first frame
  // after the window is seen again shows the globe as turned by then.
  void anUnseenWindowDrawsNothing_data() {
    QTest::addColumn<bool>("minimised");
    QTest::newRow("minimised") << true;
    QTest::newRow("wholly covered by another window") << false;
  }
  void anUnseenWindowDrawsNothing() {
    QFETCH(bool, minimised);
    TViewport3D& view = *Form2->Viewport3D1;
    Settle();
    const Qt::WindowStates states = Form2->windowState();
    QWidget cover;
    cover.setWindowFlag(Qt::WindowStaysOnTopHint);
    cover.setGeometry(Form2->screen()->geometry());
    if (minimised) {
      // A window manager that has not yet taken the full-screen window drops the request,
      // as a loaded machine's may.
      QTRY_VERIFY_WITH_TIMEOUT(WindowManagerHoldsFullScreen(MainWindow()).value_or(true),
                               kPatienceMs);
      Form2->setWindowState(states | Qt::WindowMinimized);
      QTRY_VERIFY_WITH_TIMEOUT(!MainWindow().isExposed(), kPatienceMs);
    } else {
      cover.show();
      QVERIFY(QTest::qWaitForWindowExposed(&cover));
    }
    // Frames the window system asked for before it hid the window are over by then.
    QTest::qWait(kSettleMs);
    const int frames = view.FramesDrawn();
    const float angle = Form2->Sphere1->RotationAngle.Y();
    Spin();
    Spin();
    QTest::qWait(kSettleMs);
    QCOMPARE(view.FramesDrawn(), frames);
    QVERIFY(Form2->Sphere1->RotationAngle.Y() < angle - 1);

    if (minimised) {
      Form2->setWindowState(states);
      QTRY_VERIFY_WITH_TIMEOUT(MainWindow().isExposed(), kPatienceMs);
    } else {
      cover.hide();
    }
    QTRY_VERIFY(view.FramesDrawn() > frames);
    Settle();
    const QString kept = FirstDifference(view.GrabFrame(), view.WholeFrame());
    QVERIFY2(kept.isEmpty(), qPrintable("the view's picture: " + kept));
    QTRY_COMPARE(Form2->windowState(), states);
  }

 private:
  std::optional<TProgramWindows> FWindows;
};

HELIORA_TEST_CLASS(ShownFrameTests)

#include "ShownFrameTests.moc"
