// The user's flows through the real save dialog, the real error box, the About window and
// Exit, on the real main window: the menu opened with the right button, its commands chosen
// with the keyboard or the mouse, the modal windows answered by hand from inside their own
// event loops. Each flow is repeated HELIORA_FLOW_ROUNDS times (default 3), alternating keys
// and mouse.
#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ModalHand.h"
#include "ProgramWindows.h"
#include "QtSettingsFolder.h"
#include "TestRegistry.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/commands/UrlOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Viewport3D.h"

namespace {

int Rounds() {
  bool ok = false;
  const int rounds = qEnvironmentVariable("HELIORA_FLOW_ROUNDS").toInt(&ok);
  return ok && rounds > 0 ? rounds : 3;
}

// Waits until the command and every modal window it opened are over.
void WaitForTheCommand() {
  QTRY_VERIFY_WITH_TIMEOUT(ModalHand::AllAnswered(), 30000);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FormatOf(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.canRead() ? reader.format() : QByteArray();
}

}  // namespace

class DialogFlowTests : public QObject {
  Q_OBJECT

 private:
  QList<QUrl> FOpened;
  // The animations run on the machine's own time, as for the user.
  std::optional<TProgramWindows> FWindows;

 public:
  // The dialog's settings go to a folder of this run's own.
  static void initMain() { UseQtSettingsFolderOfThisRun(); }

 private slots:
  void init() {
    FOpened.clear();
    UrlOpenerHook = [this](const QUrl& url) { FOpened << url; };
    FWindows.emplace(TProgramWindows::TShow::MainWindow, TProgramWindows::TClock::Real);
  }
  void cleanup() {
    ModalHand::Reset();
    FWindows.reset();
    UrlOpenerHook = nullptr;
  }

  // typed: the name typed into the dialog, empty to cancel it with Escape; written: the
  // file that must exist afterwards, with its format; report: the start of the error box's
  // text, empty when none may appear.
  void screenshot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("report");
    QTest::newRow("cancelled") << ""
                               << "" << QByteArray() << "";
    QTest::newRow("JPEG by the selected type") << "a"
                                               << "a.jpg" << QByteArray("jpeg") << "";
    QTest::newRow("bitmap by its extension") << "b.bmp"
                                             << "b.bmp" << QByteArray("bmp") << "";
    QTest::newRow("unknown extension") << "c.xyz"
                                       << "" << QByteArray() << "Saving bitmap failed.";
    QTest::newRow("missing folder") << "missing/d.jpg"
                                    << "" << QByteArray() << "Cannot create file";
  }
  void screenshot() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QFETCH(QString, report);
    QTemporaryDir dir;
    const QSize expectedSize = Form2->Viewport3D1->size() * Form2->devicePixelRatioF();
    for (int round = 0; round < Rounds(); ++round) {
      const bool byKeys = round % 2 == 0;
      ModalHand::Expect<QFileDialog>([&](QFileDialog& dialog) {
        if (typed.isEmpty()) {
          ModalHand::PressEscape(dialog);
        } else {
          ModalHand::TypeFileNameAndAccept(dialog, dir.filePath(typed));
        }
      });
      QString shown;
      if (!report.isEmpty()) {
        ModalHand::Expect<QMessageBox>([&](QMessageBox& box) {
          shown = box.text();
          if (byKeys) {
            ModalHand::PressReturn(box);
          } else {
            ModalHand::ClickOk(box);
          }
        });
      }
      ChooseFromMenu("Screenshot", byKeys);
      WaitForTheCommand();
      QVERIFY2(report.isEmpty() ? shown.isEmpty() : shown.startsWith(report), qPrintable(shown));
      const QStringList files = QDir(dir.path()).entryList(QDir::Files);
      QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
      if (!written.isEmpty()) {
        QCOMPARE(FormatOf(dir.filePath(written)), format);
        QCOMPARE(QImageReader(dir.filePath(written)).size(), expectedSize);
      }
    }
  }

  // Qt's file dialog writes its history and last folder to the user's Qt settings when it
  // closes. The program keeps no settings and writes no file it was not asked to, so the
  // settings file that Qt programs share is left as it is, byte for byte, even when another
  // program writes to it while the dialog is open.
  void dialogLeavesSharedQtSettingsAlone_data() {
    QTest::addColumn<bool>("settingsExist");
    QTest::addColumn<bool>("writtenMeanwhile");
    QTest::newRow("no settings file") << false << false;
    QTest::newRow("another program's dialog settings") << true << false;
    QTest::newRow("another program writes them during the dialog") << true << true;
    QTest::newRow("another program makes them during the dialog") << false << true;
  }
  void dialogLeavesSharedQtSettingsAlone() {
    QFETCH(bool, settingsExist);
    QFETCH(bool, writtenMeanwhile);
    QTemporaryDir dir;
    const QString path = UseQtSettingsFolderOfThisRun() + "/QtProject.conf";
    const auto write = [&path](const QByteArray& bytes) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(file.write(bytes), bytes.size());
    };
    QFile::remove(path);
    if (settingsExist) write("[FileDialog]\nlastVisited=file:///srv/first\n");
    for (const QString name : {"first.jpg", "second.bmp"}) {
      QByteArray expected = ReadAll(path);
      ModalHand::Expect<QFileDialog>([&](QFileDialog& dialog) {
        if (writtenMeanwhile) {
          expected = "[FileDialog]\nlastVisited=file:///srv/" + name.toUtf8() + "\n";
          write(expected);
        }
        ModalHand::TypeFileNameAndAccept(dialog, dir.filePath(name));
      });
      ChooseFromMenu("Screenshot", false);
      WaitForTheCommand();
      QVERIFY(QFile::exists(dir.filePath(name)));
      QCOMPARE(QFile::exists(path), settingsExist || writtenMeanwhile);
      QCOMPARE(ReadAll(path), expected);
    }
  }

  // About from the menu, the link clicked, then OK; the main window is active again.
  void aboutThenOk() {
    for (int round = 0; round < Rounds(); ++round) {
      ChooseFromMenu("About", round % 2 == 0);
      QTRY_VERIFY(Form1->isVisible() && Form1->isActiveWindow());
      QWidget* link = Form1->Label3;
      QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
      QCOMPARE(FOpened.size(), round + 1);
      QWidget* ok = Form1->SpeedButton1;
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
      QTRY_VERIFY(!Form1->isVisible());
      QTRY_VERIFY(Form2->isActiveWindow());
    }
  }

  // Exit from the menu ends the running program, with the About window open every other
  // round; the program is started again for the next round.
  void exitEndsTheProgram() {
    for (int round = 0; round < Rounds(); ++round) {
      if (round > 0) FWindows->Start();
      const bool withAbout = round % 2 == 1;
      QTimer::singleShot(0, [withAbout, round] {
        if (withAbout) {
          ChooseFromMenu("About", true);
          QTRY_VERIFY(Form1->isVisible());
        }
        ChooseFromMenu("Exit", round % 4 < 2);
      });
      QTimer watchdog;
      watchdog.setSingleShot(true);
      bool stuck = false;
      QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
        stuck = true;
        Application->Terminate();
      });
      watchdog.start(30000);
      Application->Run();
      QVERIFY2(!stuck, "Exit did not end the program");
      QVERIFY(!Form1 && !Form2);
    }
  }
};

HELIORA_TEST_CLASS(DialogFlowTests)
#include "DialogFlowTests.moc"
