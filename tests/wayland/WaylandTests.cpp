// The program on a Wayland compositor, which places every window itself (a top level's
// move is ignored), tells a window its size, and knows a popup or a dialog only by the
// window it belongs to.
#include <QAccessible>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Sphere.h"
#include "ui/commands/Menu.h"
#include "ui/view/Viewport3D.h"

class WaylandTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("wayland")); }
  void init() {
    FWindows.emplace();
    FWindows->Time().Advance(3.5);  // the camera approach is over
  }
  void cleanup() { FWindows.reset(); }

  void startsFullScreenAndDraws() {
    QCOMPARE(Form2->geometry(), Form2->screen()->geometry());
    QTRY_VERIFY(Form2->Viewport3D1->FramesDrawn() > 0);
  }

  // Full screen off gives the normal size back, and keeps it once the compositor has
  // answered; twice, the second time from a size the window had itself.
  void fullScreenOffGivesTheNormalSize() {
    for (int round = 0; round < 2; ++round) {
      Form2->MenuItem5Click(Form2->MenuItem5);
      QTRY_VERIFY(!Form2->isFullScreen());
      QTRY_COMPARE(Form2->size(), QSize(1044, 829));
      QTest::qWait(500);
      QCOMPARE(Form2->size(), QSize(1044, 829));
      QCOMPARE(Form2->Viewport3D1->size(), QSize(1044, 829));
      Form2->MenuItem5Click(Form2->MenuItem5);
      QTRY_VERIFY(Form2->isFullScreen());
      QTRY_COMPARE(Form2->size(), Form2->screen()->size());
    }
  }

  // Opened by the keyboard and by a screen reader's action, the menu is a popup of the
  // main window, and on the screen.
  void menuIsAPopupOfTheMainWindow_data() {
    QTest::addColumn<bool>("byReader");
    QTest::newRow("Menu key") << false;
    QTest::newRow("screen reader's ShowMenu") << true;
  }
  void menuIsAPopupOfTheMainWindow() {
    QFETCH(bool, byReader);
    if (byReader) {
      QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Form2->Viewport3D1);
      QVERIFY(view && view->actionInterface());
      view->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    } else {
      QTest::keyClick(Form2->windowHandle(), Qt::Key_Menu);
    }
    QMenu* menu = ShownContextMenu();
    QVERIFY2(menu, "the context menu is not on the screen");
    QCOMPARE(menu->windowHandle()->transientParent(), Form2->windowHandle());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
  }

  void aboutWindowBelongsToTheMainWindow() {
    Form2->MenuItem6Click(Form2->MenuItem6);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->windowHandle()->transientParent(), Form2->windowHandle());
    Form1->Hide();
    Form2->MenuItem6Click(Form2->MenuItem6);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->windowHandle()->transientParent(), Form2->windowHandle());
  }

  // Minimised, the window is hidden by the compositor, which then stops asking for frames,
  // and Qt tells the window it is no longer exposed: from then on the spin draws no frame
  // on either path of the frames, though it goes on turning.
  void minimisedDrawsNothing() {
    TViewport3D& view = *Form2->Viewport3D1;
    // As a user does, it is minimised once the spin is seen turning on the screen: a
    // compositor may lay a window out anew with the frame after the one that first put it
    // there (weston raises a full-screen window again then), undoing a minimise asked for
    // in between.
    QSignalSpy shown(&view, &TViewport3D::FrameShown);
    QVERIFY2(SpinUntil([&] { return shown.count() >= 2; }), "the spin never reached the window");
    Form2->showMinimized();
    QWindow& window = *Form2->windowHandle();
    // Qt waits a tenth of a second for the compositor's call for the next frame; a loaded
    // machine may take far longer to get there.
    QVERIFY2(SpinUntil([&] { return !window.isExposed(); }),
             "the minimised window is still exposed");
    const int frames = view.FramesDrawn();
    const float angle = Form2->Sphere1->RotationAngle.Y();
    Spin(30);
    QCOMPARE(view.FramesDrawn(), frames);
    QVERIFY(Form2->Sphere1->RotationAngle.Y() < angle - 1);
  }

 private:
  // Runs the spin for steps of about a screen refresh, letting the view draw as it goes.
  void Spin(int steps) {
    for (int step = 0; step < steps; ++step) {
      FWindows->Time().AdvanceMs(17);
      QTest::qWait(10);
    }
  }

  // Spins until the condition holds, for as long as a loaded machine may need.
  bool SpinUntil(const std::function<bool()>& holds) {
    const QDeadlineTimer patience(30000);
    while (!holds() && !patience.hasExpired()) Spin(1);
    return holds();
  }
};

HELIORA_TEST_CLASS(WaylandTests)

#include "WaylandTests.moc"
