// The main window on a driver that cannot make the 3D view's framebuffer objects (every one
// incomplete, see GlCallLog.h): the user is told so in an error box, once, and the window
// shows its background picture where the view is, on either path of the frames.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "BackgroundCheck.h"
#include "ModalHand.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"

class FramebufferFailureTests : public QObject {
  Q_OBJECT

 private slots:
  void userIsToldOnceAndTheBackgroundShows() {
    QStringList told;
    ModalHand::Expect<QMessageBox>([&told](QMessageBox& box) {
      told << box.text();
      ModalHand::PressReturn(box);
    });
    TProgramWindows windows(TProgramWindows::TShow::MainWindow, TProgramWindows::TClock::Real);
    QTRY_VERIFY_WITH_TIMEOUT(ModalHand::AllAnswered() && !told.isEmpty(), 30000);
    QVERIFY2(told.first().contains("framebuffer"), qPrintable(told.first()));
    // Once only, however often the view is asked to draw again; the program goes on.
    SelectBody(5);
    Form2->update();
    QTest::qWait(1000);
    QCOMPARE(told.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    const QString difference = BackgroundDifference(Form2->grab().toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

HELIORA_TEST_CLASS(FramebufferFailureTests)

#include "FramebufferFailureTests.moc"
