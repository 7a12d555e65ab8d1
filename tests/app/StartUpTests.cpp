#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "FocusChain.h"
#include "ProgramWindows.h"
#include "TablePlacement.h"
#include "TestRegistry.h"
#include "anim/VirtualAnimationTime.h"
#include "app/ProgramIcon.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Disk.h"
#include "scene/MaterialSource.h"
#include "ui/application/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/picture/ImageList.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

// Runs the start-up sequence with the animation clock's time standing still; whileRunning
// runs inside the event loop once the main window is up, then the loop ends.
void RunProgram(const std::function<void()>& whileRunning) {
  TVirtualAnimationTime time;
  RequestProgramWindows();
  QTimer::singleShot(0, [&] {
    const auto end = qScopeGuard([] { Application->Terminate(); });
    whileRunning();
  });
  Application->Run();
}

}  // namespace

class StartUpTests : public QObject {
  Q_OBJECT

 private slots:
  void creationPlacesTheTableAtTheFirstWidth() {
    const TProgramWindows windows(TProgramWindows::TShow::Nothing);
    QCOMPARE(Form2->Viewport3D1->width(), 1044);
    VerifyTablePlaced();
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form1->isVisible());
    QCOMPARE(Application->MainForm(), static_cast<TForm*>(Form2));
  }

  void mainWindowComesUpFullScreen() {
    RunProgram([] {
      const QRect screen = Form2->screen()->geometry();
      QTRY_COMPARE(Form2->geometry(), screen);
      QVERIFY(Form2->isFullScreen());
      VerifyFullScreenToWindowManager(true);
      // The headless screen is 1920 x 1080 device pixels: logical size times the scale.
      QCOMPARE(QSizeF(screen.size()) * Form2->devicePixelRatioF(), QSizeF(1920, 1080));
      QCOMPARE(Form2->windowTitle(), QString("Heliora 3D"));
      QCOMPARE(Form2->Viewport3D1->geometry(), QRect(QPoint(0, 0), screen.size()));
      QCOMPARE(Form2->Label1->geometry(), QRect(0, 0, screen.width(), 40));
      QCOMPARE(Form2->Label1->Text(), QString("Earth"));
      QVERIFY(Form2->Label1->isVisible());
      QVERIFY(!Form2->Text1->isVisible());
      VerifyTablePlaced();
      QCOMPARE(Form2->Panel1->geometry(), QRect(40, 40, 257, 314));
      const auto buttons = Form2->Panel1->findChildren<TButton*>();
      QCOMPARE(buttons.size(), 14);
      for (TButton* button : buttons) QVERIFY(button->isVisible());
      QVERIFY(!Form1->isVisible());
      QCOMPARE(Form1->windowTitle(), QString("About"));
      QCOMPARE(Form1->size(), QSize(495, 265));
    });
  }

  // After the first frame every picture is decoded and uploaded ahead, away from the
  // frames, and only its texture is kept: a first click finds its textures made, and no
  // click, first or second, decodes a picture again.
  void picturesAreReadyAheadOfTheFirstClick() {
    RunProgram([] {
      QTRY_VERIFY(Form2->Viewport3D1->FramesDrawn() > 0);
      std::vector<TPictureHandle> pictures = {Form2->TextureMaterialSource1->Texture(),
                                              Form2->TextureMaterialSource2->Texture()};
      for (int source = 0; source < Form2->ImageList1->SourceCount(); ++source) {
        pictures.push_back(Form2->ImageList1->Source(source));
      }
      const auto allUploaded = [&pictures] {
        return std::all_of(pictures.begin(), pictures.end(), [](const TPictureHandle& p) {
          return Form2->Viewport3D1->HasTexture(p) && !p.IsDecoded();
        });
      };
      QTRY_VERIFY_WITH_TIMEOUT(allUploaded(), 120000);
      QTRY_VERIFY(!TPictureDecoder::Shared().IsBusy());
      Form2->Button6->click();
      QTRY_COMPARE(Form2->Label1->Text(), QString("Saturn"));
      QVERIFY(Form2->Disk1->Visible());
      const auto buttons = Form2->Panel1->findChildren<TButton*>();
      for (int round = 0; round < 2; ++round) {
        for (TButton* button : buttons) {
          button->click();
          // Long enough for a decoding of the body's map to begin and end.
          QTest::qWait(300);
          QVERIFY2(!TPictureDecoder::Shared().IsBusy(), qPrintable(button->objectName()));
          QVERIFY2(allUploaded(), qPrintable(button->objectName()));
        }
      }
    });
  }

  void focusRunsFromEuropaToEarth() {
    const TProgramWindows windows(TProgramWindows::TShow::Nothing);
    QStringList expected;
    for (int number = 14; number >= 1; --number) expected << QString("Button%1").arg(number);
    QCOMPARE(FocusChain(*Form2), expected);
  }

  // Leaving full screen, then sizes down to nothing, minimising and back to full screen:
  // the handler keeps placing the table from the view's width, and nothing fails.
  void smallAndMinimisedWindowsKeepWorking() {
    RunProgram([] {
      QTRY_VERIFY(Form2->isFullScreen());
      Form2->SetFullScreen(false);
      QTRY_VERIFY(!Form2->isFullScreen());
      for (QSize size : {QSize(399, 300), QSize(1, 1), QSize(0, 0), QSize(500, 400)}) {
        Form2->resize(size);
        QTRY_COMPARE(Form2->Viewport3D1->size(), size);
        VerifyTablePlaced();
      }
      Form2->showMinimized();
      QTRY_VERIFY(Form2->isMinimized());
      Form2->showNormal();
      Form2->SetFullScreen(true);
      QTRY_COMPARE(Form2->geometry(), Form2->screen()->geometry());
      VerifyTablePlaced();
    });
  }

  void iconHasEverySize() {
    const QIcon icon = ProgramIcon();
    for (int size : {16, 32, 48, 256}) {
      QVERIFY(icon.availableSizes().contains(QSize(size, size)));
      QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }
  }
};

HELIORA_TEST_CLASS(StartUpTests)

#include "StartUpTests.moc"
