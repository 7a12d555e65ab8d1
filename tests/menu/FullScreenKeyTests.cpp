// Escape and F11 on the real main window, sent through the window system's routing to
// whichever element has the focus: each does what the menu's Full screen command does.
#include <QTest>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"

class FullScreenKeyTests : public QObject {
  Q_OBJECT

  // The animations run on the machine's own time, as for the user.
  std::optional<TProgramWindows> FWindows;

 private slots:
  void init() {
    FWindows.emplace(TProgramWindows::TShow::MainWindow, TProgramWindows::TClock::Real);
    // The keys act on what the window manager shows.
    VerifyFullScreenToWindowManager(true);
  }
  void cleanup() { FWindows.reset(); }

  void keysSwitchFullScreen_data() {
    QTest::addColumn<bool>("startFull");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("buttonFocused");
    QTest::addColumn<bool>("endFull");
    const int none = Qt::NoModifier;
    QTest::newRow("Escape leaves full screen")
        << true << int(Qt::Key_Escape) << none << false << false;
    QTest::newRow("Escape in a window does nothing")
        << false << int(Qt::Key_Escape) << none << false << false;
    QTest::newRow("F11 leaves full screen") << true << int(Qt::Key_F11) << none << false << false;
    QTest::newRow("F11 enters full screen") << false << int(Qt::Key_F11) << none << false << true;
    QTest::newRow("Escape while a body button has the focus")
        << true << int(Qt::Key_Escape) << none << true << false;
    QTest::newRow("F11 while a body button has the focus")
        << false << int(Qt::Key_F11) << none << true << true;
    QTest::newRow("Shift+F11 is no shortcut")
        << true << int(Qt::Key_F11) << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("F10 is no shortcut") << true << int(Qt::Key_F10) << none << false << true;
  }
  void keysSwitchFullScreen() {
    QFETCH(bool, startFull);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, buttonFocused);
    QFETCH(bool, endFull);
    if (!startFull) {
      Form2->MenuItem5Click(Form2->MenuItem5);
      QTRY_VERIFY(!Form2->isFullScreen());
    }
    QTRY_VERIFY(Form2->isActiveWindow());
    if (buttonFocused) {
      Form2->Button6->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(Form2->Button6->hasFocus());
    }
    QTest::keyClick(Form2->windowHandle(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(Form2->MenuItem5->IsChecked(), endFull);
    QTRY_COMPARE(Form2->isFullScreen(), endFull);
    VerifyFullScreenToWindowManager(endFull);
  }

  // A key held down sends its press again at the key-repeat rate; only the first press is
  // the command, however long the key is held.
  void aHeldKeyIsOneCommand_data() {
    QTest::addColumn<bool>("startFull");
    QTest::addColumn<int>("key");
    QTest::newRow("F11 held in full screen") << true << int(Qt::Key_F11);
    QTest::newRow("F11 held in a window") << false << int(Qt::Key_F11);
  }
  void aHeldKeyIsOneCommand() {
    QFETCH(bool, startFull);
    QFETCH(int, key);
    if (!startFull) {
      Form2->MenuItem5Click(Form2->MenuItem5);
      QTRY_VERIFY(!Form2->isFullScreen());
      // KWin given full screen back within milliseconds of leaving it may end up not
      // holding it: the held key comes once the window manager has let full screen go.
      VerifyFullScreenToWindowManager(false);
    }
    QTRY_VERIFY(Form2->isActiveWindow());
    QWindow* window = Form2->windowHandle();
    QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < 5; ++repeat) {
      QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), false);
    QCOMPARE(Form2->MenuItem5->IsChecked(), !startFull);
    QTRY_COMPARE(Form2->isFullScreen(), !startFull);
    VerifyFullScreenToWindowManager(!startFull);
  }
};

HELIORA_TEST_CLASS(FullScreenKeyTests)

#include "FullScreenKeyTests.moc"
