/*
 * Turns a seeded random stream into user input for the main window, one weighted action per
 * SendOne call. Each action draws its points and choices through Below, hands the events to Qt,
 * counts what it sent and returns a text saying what it did. SendOne clears FFault before it acts,
 * so a fault must be read before the next call. Save dialogs and error reports are answered by
 * handlers that leave their outcome in FShotFile and FReports, where Screenshot compares it with
 * the disk. The draws share one generator, so one draw more or less changes every later action of
 * a seed.
 */
#include "SoakDriver.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "ModalHand.h"
#include "WindowState.h"
#include "anim/VirtualAnimationTime.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/commands/SaveDialog.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/kernel/ErrorReport.h"
#include "ui/view/Viewport3D.h"

namespace {

// A widget has no window handle until its native window is created, so Form2 must have been shown
// before input is sent.
QWindow& MainWindow() { return *Form2->windowHandle(); }

QString PointText(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

}  // namespace

TSoakDriver::TSoakDriver(quint32 seed, TVirtualAnimationTime& time)
    : FRandom(seed), FTime(time), FTouch(QTest::createTouchDevice()) {
  AnswerThroughSeams();
}

// Both handlers captured this and live in globals that outlast the driver; left in place, the next
// dialog or report would call into a destroyed object.
TSoakDriver::~TSoakDriver() {
  TSaveDialog::Answer = nullptr;
  ErrorReportHook = nullptr;
}

void TSoakDriver::AnswerThroughSeams() {
  TSaveDialog::Answer = [this](const TSaveDialog&) { return AnswerSaveDialog(); };
  ErrorReportHook = [this](const QString&) { ++FReports; };
}

// The same answers as the seams give, typed into the real dialog: a name with its
// extension, or Escape; a file in a missing folder brings the real error box, closed with
// Return.
void TSoakDriver::AnswerRealDialogs() {
  TSaveDialog::Answer = nullptr;
  ErrorReportHook = nullptr;
  // Drawing from the same function as the seam keeps the mix of answers alike, and sets FShotFile
  // for the later check.
  const std::optional<TSaveDialogAnswer> answer = AnswerSaveDialog();
  // FShotFile is typed, not the name in the answer: for a bitmap the answer may hold shot-7 with
  // type 2, while the hand types shot-7.bmp in full.
  const QString typed = FShotFile;
  ModalHand::Expect<QFileDialog>([typed](QFileDialog& dialog) {
    if (typed.isEmpty()) {
      ModalHand::PressEscape(dialog);
    } else {
      ModalHand::TypeFileNameAndAccept(dialog, typed);
    }
  });
  // The error box is expected only for the missing folder. Its handler counts the report itself,
  // as the hook that would do so is unset.
  if (answer && typed.contains(u"/missing/")) {
    ModalHand::Expect<QMessageBox>([this](QMessageBox& box) {
      ++FReports;
      ModalHand::PressReturn(box);
    });
  }
}

std::optional<TSaveDialogAnswer> TSoakDriver::AnswerSaveDialog() {
  // The name is drawn before the case is chosen, so a cancelled dialog uses up as many random
  // numbers as a saved one.
  const QString name = FShots.filePath(QStringLiteral("shot-%1").arg(FRandom.generate()));
  switch (Below(4)) {
    case 0:
      // An empty FShotFile stands for a cancelled dialog, after which Screenshot has no file to
      // check.
      FShotFile.clear();
      return std::nullopt;
    case 1:
      FShotFile = name + ".jpg";
      return TSaveDialogAnswer{FShotFile, 1};
    case 2:
      // A name without extension, the bitmap type chosen: the dialog adds ".bmp".
      FShotFile = name + ".bmp";
      return TSaveDialogAnswer{name, 2};
    default:
      // The driver never creates the folder "missing", so this save has to end in an error report.
      FShotFile = FShots.filePath("missing/shot.jpg");
      return TSaveDialogAnswer{FShotFile, 1};
  }
}

QString TSoakDriver::SendOne() {
  FFault.clear();
  using TAction = QString (TSoakDriver::*)();
  struct TWeighted {
    int Weight;
    TAction Action;
  };
  static const TWeighted actions[] = {{14, &TSoakDriver::ClickBodyButton},
                                      {6, &TSoakDriver::ClickView},
                                      {12, &TSoakDriver::Drag},
                                      {10, &TSoakDriver::TurnWheel},
                                      {5, &TSoakDriver::Pinch},
                                      {3, &TSoakDriver::DoubleTap},
                                      {3, &TSoakDriver::DoubleClick},
                                      {7, &TSoakDriver::MenuCommand},
                                      {3, &TSoakDriver::HideAbout},
                                      {2, &TSoakDriver::ChangeWindowState},
                                      {4, &TSoakDriver::Resize},
                                      {6, &TSoakDriver::PassTime}};
  int total = 0;
  for (const TWeighted& action : actions) total += action.Weight;
  // The weights add up to 75. A pick of 25 passes ClickBodyButton (25 - 14 = 11) and ClickView (11
  // - 6 = 5), and 5 < 12 chooses Drag.
  int pick = Below(total);
  for (const TWeighted& action : actions) {
    if (pick < action.Weight) return (this->*action.Action)();
    pick -= action.Weight;
  }
  // Not reached, since pick is below the sum of the weights; a changed weight needs no other edit,
  // as total is summed from the table.
  return {};
}

QPoint TSoakDriver::AnyPoint() {
  const QSize size = MainWindow().size();
  // A side of 0 still gives Below a bound of 1, so the coordinate is 0. The braces evaluate from
  // left to right: x is drawn before y.
  return {Below(std::max(size.width(), 1)), Below(std::max(size.height(), 1))};
}

// Input reaches a window only inside it; a drag that leaves it is held at its edge.
QPoint TSoakDriver::Clamped(QPoint point) const {
  const QSize size = MainWindow().size();
  // With a width of 800, x stays within 0 to 799. The inner max keeps the upper limit from falling
  // below the lower one in an empty window, which std::clamp does not allow.
  return {std::clamp(point.x(), 0, std::max(size.width() - 1, 0)),
          std::clamp(point.y(), 0, std::max(size.height() - 1, 0))};
}

// As QTest's mouse functions do, on the same record of held buttons and time, but without
// running the event loop after each event: a hand moves faster than frames are drawn.
void TSoakDriver::Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
  QTest::lastMouseTimestamp += 1;
  // The held buttons are updated before the event goes out, because Qt's button state includes the
  // button on its press and no longer on its release.
  if (type == QEvent::MouseButtonPress) QTestPrivate::qtestMouseButtons.setFlag(button, true);
  if (type == QEvent::MouseButtonRelease) QTestPrivate::qtestMouseButtons.setFlag(button, false);
  QWindow& window = MainWindow();
  qt_handleMouseEvent(&window, at, window.mapToGlobal(at), QTestPrivate::qtestMouseButtons, button,
                      type, Qt::NoModifier, QTest::lastMouseTimestamp);
  // The next press is a new click, not the second of a double click.
  if (type == QEvent::MouseButtonRelease) {
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  }
}

void TSoakDriver::Click(QPoint at) {
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

QString TSoakDriver::ClickBodyButton() {
  TButton* const buttons[] = {Form2->Button1,  Form2->Button2,  Form2->Button3,  Form2->Button4,
                              Form2->Button5,  Form2->Button6,  Form2->Button7,  Form2->Button8,
                              Form2->Button9,  Form2->Button10, Form2->Button11, Form2->Button12,
                              Form2->Button13, Form2->Button14};
  TButton* button = buttons[Below(14)];
  const QPoint centre = button->mapTo(Form2, button->rect().center());
  // After a small resize the button may lie outside the window; then nothing is sent or counted.
  if (!QRect(QPoint(), MainWindow().size()).contains(centre)) {
    return button->objectName() + " out of the window";
  }
  // The click can only reach the button where nothing covers it.
  const bool reachable = button->isVisible() && !Form2->isMinimized() &&
                         Form2->childAt(centre) == button && !QApplication::activePopupWidget();
  Click(centre);
  FEventsSent += 2;
  // Read straight after the click, so it relies on Mouse having delivered both events. Whether the
  // button could be reached was settled before the click, which may itself change what is visible.
  if (reachable && Form2->Label1->Text() != button->Text()) {
    FFault = "the caption shows " + Form2->Label1->Text() + " after a click on " + button->Text();
  }
  return "click " + button->objectName();
}

QString TSoakDriver::ClickView() {
  const QPoint at = AnyPoint();
  Click(at);
  FEventsSent += 2;
  return "click view " + PointText(at);
}

QString TSoakDriver::Drag() {
  static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  const Qt::MouseButton button = buttons[Below(3)];
  QPoint at = AnyPoint();
  Mouse(QEvent::MouseButtonPress, button, at);
  const int moves = 1 + Below(12);
  for (int n = 0; n < moves; ++n) {
    // Below(301) - 150 gives a step from -150 to 150 on each axis. From x = 700 in a window 800
    // wide, a step of 150 ends at 799.
    at = Clamped(at + QPoint(Below(301) - 150, Below(301) - 150));
    Mouse(QEvent::MouseMove, Qt::NoButton, at);
  }
  Mouse(QEvent::MouseButtonRelease, button, at);
  FEventsSent += moves + 2;
  return QStringLiteral("drag with button %1, %2 moves").arg(int(button)).arg(moves);
}

QString TSoakDriver::TurnWheel() {
  static const int deltas[] = {0, 1, -1, 15, -15, 120, -120, 360, -1200, INT_MAX, INT_MIN};
  const QPoint at = AnyPoint();
  const int delta = deltas[Below(std::size(deltas))];
  // One turn in four is horizontal.
  const QPoint angle = Below(4) == 0 ? QPoint(delta, 0) : QPoint(0, delta);
  QWheelEvent wheel(at, MainWindow().mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Marks the event as coming from the window system; otherwise Qt would treat it as sent by the
  // program. notify handles it before returning, so an event on the stack is enough.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(&MainWindow(), &wheel);
  ++FEventsSent;
  return QStringLiteral("wheel %1, %2 at %3").arg(angle.x()).arg(angle.y()).arg(PointText(at));
}

QString TSoakDriver::Pinch() {
  const QPoint centre = AnyPoint();
  int spread = 20 + Below(400);
  // Captures spread by reference, so each call uses its current value. With a spread of 100 the
  // fingers stand 50 to the left and right of centre, unless the window's edge holds one.
  auto finger = [&](int side) { return Clamped(centre + QPoint(side * spread / 2, 0)); };
  // Each change is handed over without running the event loop, as fingers move faster
  // than frames are drawn.
  QTest::touchEvent(&MainWindow(), FTouch.get())
      .press(0, finger(-1))
      .press(1, finger(1))
      .commit(false);
  const int moves = 1 + Below(10);
  for (int n = 0; n < moves; ++n) {
    // Changes the spread by -40 to 40. The floor of 0 lets the fingers meet but not swap sides.
    spread = std::max(0, spread + Below(81) - 40);
    QTest::touchEvent(&MainWindow(), FTouch.get())
        .move(0, finger(-1))
        .move(1, finger(1))
        .commit(false);
  }
  QTest::touchEvent(&MainWindow(), FTouch.get())
      .release(0, finger(-1))
      .release(1, finger(1))
      .commit(false);
  // Both fingers change in one touch event, so the press, each move and the release count one
  // each.
  FEventsSent += moves + 2;
  return QStringLiteral("pinch at %1, %2 moves").arg(PointText(centre)).arg(moves);
}

QString TSoakDriver::DoubleTap() {
  const QPoint at = AnyPoint();
  for (int tap = 0; tap < 2; ++tap) {
    QTest::touchEvent(&MainWindow(), FTouch.get()).press(0, at).commit(false);
    QTest::touchEvent(&MainWindow(), FTouch.get()).release(0, at).commit(false);
  }
  FEventsSent += 4;
  return "double tap " + PointText(at);
}

QString TSoakDriver::DoubleClick() {
  const QPoint at = AnyPoint();
  QTest::mouseDClick(&MainWindow(), Qt::LeftButton, {}, at);
  FEventsSent += 4;
  return "double click " + PointText(at);
}

// Opens the context menu with the right button, then chooses a command or closes it.
QString TSoakDriver::MenuCommand() {
  const QPoint at = AnyPoint();
  QTest::mouseClick(&MainWindow(), Qt::RightButton, {}, at);
  FEventsSent += 3;
  QMenu* menu = Form2->PopupMenu1->OpenMenu();
  // No menu is an ordinary outcome of a right click at a random point, not a fault.
  if (!menu) return "right click " + PointText(at) + ", no menu";
  // Exit ends the program, so it is chosen rarely; an empty choice closes the menu.
  static const QString others[] = {"Auto-rotate", "Show names", "Show info", "Full screen",
                                   "Screenshot",  "About",      ""};
  // Exit has one chance in 40; otherwise the seven entries are equally likely.
  const QString choice = Below(40) == 0 ? QStringLiteral("Exit") : others[Below(std::size(others))];
  if (choice.isEmpty()) {
    QTest::keyClick(menu, Qt::Key_Escape);
    FEventsSent += 2;
    return "menu closed";
  }
  QAction* action = nullptr;
  for (QAction* item : menu->actions()) {
    // Items are found by their shown text, so a renamed one ends in the fault below.
    if (item->text() == choice) action = item;
  }
  if (!action) {
    FFault = "the menu has no item " + choice;
    return "menu without " + choice;
  }
  // Screenshot has a path of its own because its answers must be ready before the item is clicked.
  if (choice == "Screenshot") {
    Screenshot(*menu, *action);
  } else {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    RunChosenCommand();
    FEventsSent += 2;
  }
  return "menu command " + choice;
}

// The menu runs a chosen command once it has finished handling the click.
void TSoakDriver::RunChosenCommand() {
  // Delivers the queued calls now, for every receiver, and leaves other kinds of posted events
  // waiting. A dialog opened by the command runs inside this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void TSoakDriver::Screenshot(QMenu& menu, QAction& action) {
  FShotFile.clear();
  FReports = 0;
  FEventsSent += 2;
  // One in three answers the real dialog and error box by hand, from inside their loops;
  // but not on a compositor without a seat (a headless one), where Qt's Wayland platform
  // fails when the dialog's line edit takes the focus.
  const bool byHand = Below(3) == 0 && QGuiApplication::platformName() != QLatin1String("wayland");
  // Must come before the click: the dialogs run their loops inside RunChosenCommand, which returns
  // only once they are closed.
  if (byHand) AnswerRealDialogs();
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
  RunChosenCommand();
  // Restored before any of the returns below, so that later actions find the seams set again.
  if (byHand) AnswerThroughSeams();
  if (!ModalHand::AllAnswered()) {
    ModalHand::Reset();
    FFault = QStringLiteral("a dialog that the screenshot should have shown never came");
    return;
  }
  if (FShotFile.isEmpty()) return;
  // The size is 0 for a file that does not exist, so a missing file and an empty one both count as
  // not written.
  const bool written = QFileInfo(FShotFile).size() > 0;
  const bool folderMissing = FShotFile.contains(u"/missing/");
  // Exactly one of file and report must come. A file with no report passes, as does a report with
  // no file; both together, or neither, is a fault.
  if (written == (FReports > 0) || (folderMissing && written)) {
    FFault = QStringLiteral("screenshot to %1: written %2, %3 error reports")
                 .arg(FShotFile)
                 .arg(written)
                 .arg(FReports);
  }
  // Keeps a long run from filling the temporary folder.
  QFile::remove(FShotFile);
}

QString TSoakDriver::HideAbout() {
  if (!Form1->isVisible()) return "About not shown";
  FEventsSent += 2;
  switch (Below(3)) {
    case 0:
      QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton, {},
                        Form1->SpeedButton1->rect().center());
      return "About OK";
    case 1:
      // Closes the native window, as a close from the window system would, rather than calling the
      // form.
      Form1->windowHandle()->close();
      return "About closed";
    default:
      QTest::keyClick(Form1, Qt::Key_Escape);
      return "Escape on About";
  }
}

QString TSoakDriver::ChangeWindowState() {
  ++FEventsSent;
  switch (Below(3)) {
    case 0:
      Form2->showMinimized();
      return "minimise";
    case 1:
      Form2->showMaximized();
      return "maximise";
    default:
      Form2->showNormal();
      return "normal";
  }
}

// Mostly sizes up to the screen's; now and then an extreme one, from nothing to 4K.
QString TSoakDriver::Resize() {
  static const QSize extremes[] = {{0, 0}, {1, 1}, {0, 600}, {800, 0}, {3840, 2160}};
  // Below excludes its bound, so 1921 and 1081 allow 1920 x 1080 itself. The returned text names
  // the size asked for; the window may take another, which is why points are drawn from its actual
  // size.
  const QSize size =
      Below(4) == 0 ? extremes[Below(std::size(extremes))] : QSize(Below(1921), Below(1081));
  Form2->resize(size);
  ++FEventsSent;
  return QStringLiteral("resize %1 x %2").arg(size.width()).arg(size.height());
}

QString TSoakDriver::PassTime() {
  static const int steps[] = {0, 1, 10, 16, 250, 1000, 3000, 60000};
  const int ms = steps[Below(std::size(steps))];
  // Time moves on FTime instead of by waiting, so 60000 ms does not hold the run up for a minute.
  FTime.AdvanceMs(ms);
  ++FEventsSent;
  return QStringLiteral("%1 ms pass").arg(ms);
}
