// The main window acted on from outside the program, by the window manager: its native
// close, and full screen left without the menu. The Full screen item's mark is the
// program's only record of full screen, which the window manager does not change.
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
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"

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
};

HELIORA_TEST_CLASS(WindowManagerTests)

#include "WindowManagerTests.moc"
