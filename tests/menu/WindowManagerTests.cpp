// The main window acted on from outside the program, by the window manager: its native
// close, full screen left without the menu, minimised and restored. The Full screen item's
// mark is the program's only record of full screen, which the window manager does not
// change.
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>

#include "LoopWatchdog.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "WindowManager.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Sphere.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/view/Viewport3D.h"

namespace {

// How long a loaded machine's window manager may take to minimise or restore the window.
constexpr int kPatienceMs = 30000;
// A quiet spell this long means the view has drawn what it was asked for.
constexpr int kSettleMs = 300;

}  // namespace

class WindowManagerTests : public QObject {
  Q_OBJECT

 private:
  std::optional<TProgramWindows> FWindows;

 private slots:
  void init() {
    FWindows.emplace();
    VerifyFullScreenToWindowManager(true);
  }
  void cleanup() { FWindows.reset(); }

  // The close the window manager asks for (a title-bar button, a taskbar's Close, a key of
  // the window manager) ends the running program with both its windows.
  void nativeCloseEndsTheProgram() {
    QVERIFY(ShowAbout());
    AskWindowManagerToClose(*Form2->windowHandle());
    QVERIFY2(EndsWithin(
                 20000, [] { Application->Run(); }, [] { Application->Terminate(); }),
             "the native close did not end the program within 20 s");
    QVERIFY(!Form1);
    QVERIFY(!Form2);
  }

  void fullScreenLeftFromOutside_data() {
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("by the window manager") << true;
    QTest::newRow("by a change of the native window's state") << false;
  }

  // Full screen left without the menu keeps the mark on, so the first Full screen command
  // turns the mark off and gives the window its normal size on the screen; the second goes
  // back to full screen.
  void fullScreenLeftFromOutside() {
    QFETCH(bool, byWindowManager);
    if (byWindowManager) {
      AskWindowManagerToLeaveFullScreen(*Form2->windowHandle());
    } else {
      Form2->windowHandle()->setWindowStates(Qt::WindowNoState);
    }
    QTRY_VERIFY(!Form2->isFullScreen());
    QVERIFY(Form2->MenuItem5->IsChecked());
    ChooseFromMenu("Full screen", false);
    QTRY_VERIFY(!Form2->MenuItem5->IsChecked());
    VerifyNormalWindowOnScreen();
    VerifyFullScreenToWindowManager(false);
    ChooseFromMenu("Full screen", true);
    QTRY_VERIFY(Form2->MenuItem5->IsChecked());
    QTRY_VERIFY(Form2->isFullScreen());
    QTRY_COMPARE(Form2->size(), Form2->screen()->size());
    VerifyFullScreenToWindowManager(true);
  }

  // Minimised, the window draws no frame while the spin goes on, whether the window manager
  // unmaps it (openbox, KWin), keeps it mapped as iconic (mutter) or keeps it mapped and
  // only marks it hidden (KWin keeping thumbnails of minimised windows); restored, it shows
  // the globe as turned by then, full screen as before.
  void minimisedFromOutsideDrawsNothing() {
    TViewport3D& view = *Form2->Viewport3D1;
    QWindow& window = *Form2->windowHandle();
    FWindows->Time().Advance(3.5);  // the camera approach is over: the globe only spins
    QTRY_VERIFY(view.FramesDrawn() > 0);
    AskWindowManagerToMinimise(window);
    QTRY_VERIFY_WITH_TIMEOUT(WindowManagerHidesWindow(window) == true, kPatienceMs);
    // Frames the window system asked for before it hid the window are over by then.
    QTest::qWait(kSettleMs);
    const int frames = view.FramesDrawn();
    const float angle = Form2->Sphere1->RotationAngle.Y();
    Spin();
    QCOMPARE(view.FramesDrawn(), frames);
    QVERIFY(Form2->Sphere1->RotationAngle.Y() < angle - 1);

    AskWindowManagerToActivate(window);
    QTRY_VERIFY_WITH_TIMEOUT(WindowManagerHidesWindow(window) == false, kPatienceMs);
    QTRY_VERIFY(!Form2->isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(view.FramesDrawn() > frames, kPatienceMs);
    QTRY_VERIFY(Form2->isFullScreen());
    VerifyFullScreenToWindowManager(true);
    QTest::qWait(kSettleMs);
    const QImage shown = view.GrabFrame();
    const QImage now = view.WholeFrame();
    QCOMPARE(shown.size(), now.size());
    QVERIFY2(shown == now, "the view shows the globe as it was before it was minimised");
  }

 private:
  // Half a second of animation time in steps of about a screen refresh, letting the view
  // draw as it goes.
  void Spin() {
    for (int step = 0; step < 30; ++step) {
      FWindows->Time().AdvanceMs(17);
      QTest::qWait(10);
    }
  }
};

HELIORA_TEST_CLASS(WindowManagerTests)

#include "WindowManagerTests.moc"
