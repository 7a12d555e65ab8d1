// The main window on a system whose OpenGL stops short of 3.3 (Mesa told to offer 3.0):
// the user is told so in an error box, once, and the program goes on with an empty view.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "ModalHand.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "ui/Application.h"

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
};

HELIORA_TEST_CLASS(MissingOpenGLTests)

#include "MissingOpenGLTests.moc"
