// The main window on a driver that cannot make the 3D view's framebuffer objects (every one
// incomplete, see GlCallLog.h): the user is told so in an error box, once, and the window
// shows its background picture where the view is, on either path of the frames.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cmath>

#include "ModalHand.h"
#include "MeanGrey.h"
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
    // The middle of the window, where no overlay lies, against the picture stretched over
    // the window: the same on average, within what the two smoothing scalers differ by.
    const QImage shown = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fill = QImage(":/heliora/background.png")
                            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QRect middle(shown.rect().center() - QPoint(100, 100), QSize(200, 200));
    QVERIFY2(std::abs(MeanGrey(shown, middle) - MeanGrey(fill, middle)) < 3,
             qPrintable(QString("shown %1, background %2")
                            .arg(MeanGrey(shown, middle))
                            .arg(MeanGrey(fill, middle))));
  }
};

HELIORA_TEST_CLASS(FramebufferFailureTests)

#include "FramebufferFailureTests.moc"
