// The context menu's commands on the real main window, shown as start-up shows it, with
// the animation clock's time moved only by the tests and the save dialog and error report
// answered in place of the user.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "LoopWatchdog.h"
#include "ProgramWindows.h"
#include "TablePlacement.h"
#include "TestRegistry.h"
#include "anim/FloatAnimation.h"
#include "anim/VirtualAnimationTime.h"
#include "app/BodyCatalogue.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Sphere.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/commands/SaveDialog.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/kernel/ErrorReport.h"
#include "ui/view/Viewport3D.h"

namespace {

// Leaves full screen as the Full screen command does and waits for the window to settle.
void LeaveFullScreen() {
  Form2->MenuItem5Click(Form2->MenuItem5);
  VerifyNormalWindowOnScreen();
}

// What a switch of the context menu shows or hides.
enum TSwitched { Spin, Caption, Table };

// Whether it shows: the spin is seen turning the globe over a second of animation time.
bool Shows(TSwitched switched, TVirtualAnimationTime& time) {
  switch (switched) {
    case Spin: {
      const float before = Form2->Sphere1->RotationAngle.Y();
      time.Advance(1);
      return Form2->Sphere1->RotationAngle.Y() != before;
    }
    case Caption:
      return Form2->Label1->Visible();
    case Table:
      return Form2->Text1->Visible() && Form2->Text2->Visible();
  }
  return false;
}

TMenuItem* MenuItemCalled(const QString& text) {
  for (TMenuItem* item : Form2->PopupMenu1->Items()) {
    if (item->Text() == text) return item;
  }
  return nullptr;
}

// The largest value of the quantization tables of a JPEG file (its DQT segments), 0 when it
// has none. An encoder at quality 100 divides by 1 everywhere; at 90 it divides by up to 8.
int LargestJpegQuantizer(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? int(quint8(bytes[i])) : 0; };
  int largest = 0;
  qsizetype i = 2;  // after the start of image
  while (i + 4 <= bytes.size() && at(i) == 0xFF && at(i + 1) != 0xDA) {
    const int marker = at(i + 1);
    const qsizetype end = i + 2 + (at(i + 2) << 8 | at(i + 3));
    for (qsizetype t = i + 4; marker == 0xDB && t < end;) {
      const bool wide = at(t) >> 4;
      for (int k = 0; k < 64; ++k) {
        largest =
            std::max(largest, wide ? at(t + 1 + 2 * k) << 8 | at(t + 2 + 2 * k) : at(t + 1 + k));
      }
      t += 1 + (wide ? 128 : 64);
    }
    i = end;
  }
  return largest;
}

}  // namespace

class CommandTests : public QObject {
  Q_OBJECT

 private:
  std::optional<TProgramWindows> FWindows;
  QStringList FReports;

 private slots:
  void init() {
    FReports.clear();
    ErrorReportHook = [this](const QString& message) { FReports << message; };
    FWindows.emplace();
  }
  void cleanup() {
    FWindows.reset();
    ErrorReportHook = nullptr;
    TSaveDialog::Answer = nullptr;
  }

  void menuOpensWithItemsAndMarks() {
    Form2->PopupMenu1->Popup(Form2->mapToGlobal(QPoint(100, 100)), *Form2->Viewport3D1);
    QMenu* menu = Form2->PopupMenu1->OpenMenu();
    QVERIFY(menu);
    QStringList texts;
    QList<bool> marks;
    for (QAction* action : menu->actions()) {
      texts << action->text();
      marks << action->isChecked();
      QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(texts, QStringList({"Auto-rotate", "Show names", "Show info", "Full screen",
                                 "Screenshot", "About", "Exit"}));
    QCOMPARE(marks, QList<bool>({true, true, false, true, false, false, false}));
    menu->actions()[1]->trigger();
    // The command runs once the menu has finished handling the choice.
    QTRY_COMPARE(Form2->MenuItem2->IsChecked(), false);
    QCOMPARE(Form2->Label1->Visible(), false);
    menu->close();
    Form2->PopupMenu1->Popup(Form2->mapToGlobal(QPoint(100, 100)), *Form2->Viewport3D1);
    QTRY_VERIFY(Form2->PopupMenu1->OpenMenu());
    Form2->PopupMenu1->OpenMenu()->close();
    QCOMPARE(Form2->MenuItem2->IsChecked(), false);
    QCOMPARE(Form2->Label1->Visible(), false);
  }

  // The spin goes on from the angle where Auto-rotate stopped it.
  void autoRotateTwiceResumesFromTheAngle() {
    FWindows->Time().Advance(3);
    Form2->MenuItem1Click(Form2->MenuItem1);
    const float stopped = Form2->Sphere1->RotationAngle.Y();
    FWindows->Time().Advance(10);
    QCOMPARE(Form2->Sphere1->RotationAngle.Y(), stopped);
    Form2->MenuItem1Click(Form2->MenuItem1);
    FWindows->Time().Advance(12);
    // One turn every 120 s, towards negative angles: 12 s turn it 36 degrees on.
    const float turned = std::fmod(stopped - Form2->Sphere1->RotationAngle.Y() + 360, 360.0f);
    QVERIFY2(std::abs(turned - 36) < 0.5f, qPrintable(QString::number(turned)));
  }

  // The menu's three switches, each chosen right after start, then again once another body
  // has been chosen: each choice flips the item's mark and what the item shows or hides, the
  // body chosen in between changes neither, and caption and table always tell of the body
  // shown, the first body right after start, whether they are shown or not.
  void switchFlipsItsMarkAndWhatItShows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("checked");  // the mark after start-up
    QTest::addColumn<int>("switched");  // what the item shows or hides
    QTest::newRow("Auto-rotate: the globe's spin") << "Auto-rotate" << true << int(Spin);
    QTest::newRow("Show names: the caption") << "Show names" << true << int(Caption);
    QTest::newRow("Show info: the data table") << "Show info" << false << int(Table);
  }
  void switchFlipsItsMarkAndWhatItShows() {
    QFETCH(QString, item);
    QFETCH(bool, checked);
    QFETCH(int, switched);
    TMenuItem* const menuItem = MenuItemCalled(item);
    QVERIFY(menuItem);
    const auto verify = [&](bool on, int body) {
      QCOMPARE(menuItem->IsChecked(), on);
      QCOMPARE(Shows(TSwitched(switched), FWindows->Time()), on);
      QCOMPARE(Form2->Label1->Text(), BodyName(body));
      QCOMPARE(Form2->Text1->Text(), FieldLabelText());
      QCOMPARE(Form2->Text2->Text(), BodyValueText(body));
    };
    verify(checked, 0);
    menuItem->OnClick(menuItem);
    verify(!checked, 0);
    SelectBody(5);
    verify(!checked, 5);
    menuItem->OnClick(menuItem);
    verify(checked, 5);
  }

  void fullScreenOffThenOn() {
    LeaveFullScreen();
    QCOMPARE(Form2->MenuItem5->IsChecked(), false);
    const QRect area = Form2->screen()->availableGeometry();
    QVERIFY(std::abs(Form2->geometry().center().x() - area.center().x()) <= 1);
    QCOMPARE(Form2->Viewport3D1->size(), Form2->size());
    VerifyTablePlaced();
    Form2->MenuItem5Click(Form2->MenuItem5);
    QCOMPARE(Form2->MenuItem5->IsChecked(), true);
    QTRY_VERIFY(Form2->isFullScreen());
    QTRY_COMPARE(Form2->size(), Form2->screen()->size());
    QCOMPARE(Form2->Viewport3D1->size(), Form2->size());
    VerifyTablePlaced();
  }

  void screenshotSizesAndCaption_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("names");
    QTest::newRow("jpg type, names on") << "picture" << 1 << QByteArray("jpeg") << true;
    QTest::newRow("bmp type, names off") << "picture" << 2 << QByteArray("bmp") << false;
    QTest::newRow("upper-case JPG") << "shot.JPG" << 2 << QByteArray("jpeg") << true;
  }
  void screenshotSizesAndCaption() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QByteArray, format);
    QFETCH(bool, names);
    LeaveFullScreen();
    if (!names) Form2->MenuItem2Click(Form2->MenuItem2);
    Form2->MenuItem3Click(Form2->MenuItem3);
    QTemporaryDir dir;
    TSaveDialog::Answer = [&](const TSaveDialog&) {
      return TSaveDialogAnswer{dir.filePath(typed), type};
    };
    Form2->MenuItem7Click(Form2->MenuItem7);
    QVERIFY(FReports.isEmpty());
    const QString written = Form2->SaveDialog1->FileName;
    QVERIFY(QFileInfo(written).suffix().size() == 3);
    QImageReader reader(written);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    // Saved at quality 100: every quantizer of the file is 1.
    if (format == "jpeg") QCOMPARE(LargestJpegQuantizer(written), 1);
    const QImage picture = reader.read();
    const qreal scale = Form2->devicePixelRatioF();
    const QSize view = Form2->Viewport3D1->size();
    QCOMPARE(picture.size(), QSize(qRound(view.width() * scale), qRound(view.height() * scale)));
    // Corners: no background picture, no table; the caption lies in the top band only.
    for (QPoint corner :
         {QPoint(0, picture.height() - 1), QPoint(picture.width() - 1, picture.height() - 1)}) {
      QVERIFY(qGray(picture.pixel(corner)) <= 6);
    }
    int lit = 0;
    for (int y = 0; y < qRound(40 * scale); ++y)
      for (int x = 0; x < picture.width(); ++x) lit += qGray(picture.pixel(x, y)) > 100;
    QCOMPARE(lit > 0, names);
  }

  // The dialog's previous name lies in the watched folder, so a save that went ahead on
  // cancel (to the name the dialog held before) would show there.
  void cancelledScreenshotWritesNothing() {
    QTemporaryDir dir;
    const QString previous = dir.filePath("previous.jpg");
    Form2->SaveDialog1->FileName = previous;
    TSaveDialog::Answer = [](const TSaveDialog&) { return std::nullopt; };
    Form2->MenuItem7Click(Form2->MenuItem7);
    QVERIFY2(QDir(dir.path()).isEmpty(), qPrintable(QDir(dir.path()).entryList().join(", ")));
    QCOMPARE(Form2->SaveDialog1->FileName, previous);
    QVERIFY(FReports.isEmpty());
  }

  void exitEndsTheLoopWithAboutOpen() {
    QVERIFY(ShowAbout());
    QTimer::singleShot(0, [] { Form2->MenuItem4Click(Form2->MenuItem4); });
    // A loop that Exit does not end fails here after 20 s, not at the function's time limit.
    QVERIFY2(EndsWithin(
                 20000, [] { Application->Run(); }, [] { Application->Terminate(); }),
             "Exit did not end the loop within 20 s");
    QVERIFY(!Form1);
    QVERIFY(!Form2);
  }
};

HELIORA_TEST_CLASS(CommandTests)

#include "CommandTests.moc"
