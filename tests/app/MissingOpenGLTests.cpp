// The main window on a system whose OpenGL stops short of 3.3 (Mesa told to offer 3.0):
// the user is told so in an error box, once, and the program goes on with an empty view.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "BackgroundCheck.h"
#include "ModalHand.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/picture/ImageList.h"
#include "ui/picture/PictureDecoder.h"

class MissingOpenGLTests : public QObject {
  Q_OBJECT

 public:
  // Before the first OpenGL context: Mesa's drivers then offer OpenGL 3.0 at most.
  static void initMain() { qputenv("MESA_GL_VERSION_OVERRIDE", "3.0"); }

 private slots:
  void errorBoxSaysWhatIsMissing() {
    QString told;
    ModalHand::Expect<QMessageBox>([&told](QMessageBox& box) {
      told = box.text();
      ModalHand::PressReturn(box);
    });
    TProgramWindows windows(TProgramWindows::TShow::MainWindow, TProgramWindows::TClock::Real);
    QTRY_VERIFY_WITH_TIMEOUT(ModalHand::AllAnswered() && !told.isEmpty(), 30000);
    QVERIFY2(told.contains("OpenGL 3.3") && told.contains("OpenGL 3.0"), qPrintable(told));
    // Once only, however often the view is drawn again; the program goes on.
    Form2->resize(800, 600);
    Form2->update();
    QTest::qWait(500);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Form2->isVisible());
  }

  // Without a 3D frame the window shows its background picture where the view is, and no
  // picture is decoded ahead, since none could ever be shown.
  void windowShowsItsBackgroundAndDecodesNothingAhead() {
    ModalHand::Expect<QMessageBox>([](QMessageBox& box) { ModalHand::PressReturn(box); });
    TProgramWindows windows(TProgramWindows::TShow::MainWindow, TProgramWindows::TClock::Real);
    QTRY_VERIFY_WITH_TIMEOUT(ModalHand::AllAnswered(), 30000);
    // Long enough for the decoding ahead to have begun, were it to begin.
    QTest::qWait(1500);
    QVERIFY(!TPictureDecoder::Shared().IsBusy());
    for (int source = 0; source < Form2->ImageList1->SourceCount(); ++source) {
      QVERIFY2(!Form2->ImageList1->Source(source).IsDecoded(), qPrintable(QString::number(source)));
    }
    const QString difference = BackgroundDifference(Form2->grab().toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

HELIORA_TEST_CLASS(MissingOpenGLTests)

#include "MissingOpenGLTests.moc"
