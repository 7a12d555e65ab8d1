#include "ProgramWindows.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "WindowManager.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/view/Viewport3D.h"

namespace {

// How long a loaded machine may take to show the window, and to give it back the focus
// after a message box that came with it has been answered.
constexpr int kPatienceMs = 30000;

// What is wrong with the main window's normal place and size, or empty when all holds.
QString NormalWindowFault() {
  const QSize designed(1044, 829);
  // The native window's frame, as the window manager tells it now.
  const QRect client = Form2->windowHandle()->geometry();
  const QRect frame = Form2->windowHandle()->frameGeometry();
  const QRect area = Form2->screen()->availableGeometry();
  const auto text = [](const QRect& r) {
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
  };
  const QString where =
      QStringLiteral(": client %1, frame %2, area %3").arg(text(client), text(frame), text(area));
  if (Form2->isFullScreen()) return "still full screen" + where;
  // A loaded machine's window manager may not yet have told the frame: the client area is
  // then what must lie on the screen.
  if (!area.contains(frame)) return "the frame is not wholly on the screen" + where;
  const QPoint offCentre = frame.center() - area.center();
  if (std::abs(offCentre.x()) > 1 || std::abs(offCentre.y()) > 1) return "not centred" + where;
  const QSize room = area.size() - (frame.size() - client.size());
  if (room.width() >= designed.width() && room.height() >= designed.height()) {
    return client.size() == designed ? QString() : "not the designed size" + where;
  }
  // The shape to within a pixel each way (a fractional scale rounds both), and the frame as
  // wide or as high as the area.
  if (std::abs(client.width() * designed.height() - client.height() * designed.width()) >
      designed.width() + designed.height())
    return "not the designed shape" + where;
  if (area.width() - frame.width() > 1 && area.height() - frame.height() > 1)
    return "smaller than the screen allows" + where;
  return {};
}

}  // namespace

TProgramWindows::TProgramWindows(TShow show, TClock clock) : FShow(show) {
  if (clock == TClock::Virtual) FTime.emplace();
  Start();
}

TProgramWindows::~TProgramWindows() { End(); }

void TProgramWindows::Start() {
  RequestProgramWindows();
  Application->RealCreateForms();
  if (FShow == TShow::Nothing) return;
  // What the application's Run does for its main window.
  Form2->Show();
  Form2->activateWindow();
  QVERIFY2(QTest::qWaitForWindowExposed(Form2, kPatienceMs), "the main window was never shown");
  QTRY_VERIFY2_WITH_TIMEOUT(Form2->isFullScreen(), "the main window never went full screen",
                            kPatienceMs);
  // A Wayland compositor activates a window for a seat's input, which a headless one lacks;
  // the window is full screen there once the compositor has given it the screen's size.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    QTRY_COMPARE_WITH_TIMEOUT(Form2->size(), Form2->screen()->size(), kPatienceMs);
    return;
  }
  QTRY_VERIFY2_WITH_TIMEOUT(Form2->isActiveWindow(), "the main window never became active",
                            kPatienceMs);
}

// Run after Terminate shows nothing; it only destroys the windows.
void TProgramWindows::End() {
  if (!Form2) return;
  Application->Terminate();
  Application->Run();
}

void RequestProgramWindows() {
  // The test's own choice of how frames reach the window, made before the window exists.
  const QString path = qEnvironmentVariable("HELIORA_TEST_FRAME_PATH");
  if (path == QLatin1String("opengl")) {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::OpenGL);
  } else if (path == QLatin1String("readback")) {
    TViewport3D::ForceFrameDelivery(TViewport3D::TFrameDelivery::ReadBack);
  }
  Application->Initialize();
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
}

void VerifyNormalWindowOnScreen() {
  QTRY_VERIFY2_WITH_TIMEOUT(NormalWindowFault().isEmpty(), qPrintable(NormalWindowFault()),
                            kPatienceMs);
}

bool ShowAbout() {
  Form2->MenuItem6Click(Form2->MenuItem6);
  return QTest::qWaitForWindowExposed(Form1) && QTest::qWaitForWindowActive(Form1);
}

QMenu* OpenContextMenu() {
  QWidget* view = Form2->Viewport3D1;
  QTest::mouseClick(Form2->windowHandle(), Qt::RightButton, {},
                    view->mapTo(Form2, view->rect().center()));
  return ShownContextMenu();
}

QMenu* ShownContextMenu() {
  if (!QTest::qWaitFor([] { return Form2->PopupMenu1->OpenMenu() != nullptr; }, kPatienceMs)) {
    return nullptr;
  }
  QMenu* menu = Form2->PopupMenu1->OpenMenu();
  return QTest::qWaitForWindowExposed(menu, kPatienceMs) ? menu : nullptr;
}

void ChooseFromMenu(const QString& text, bool byKeys) {
  QMenu* menu = OpenContextMenu();
  QVERIFY2(menu, "the context menu did not open");
  const QList<QAction*> actions = menu->actions();
  QAction* item = nullptr;
  for (QAction* action : actions) {
    if (action->text() == text) item = action;
  }
  QVERIFY2(item, qPrintable(text));
  if (byKeys) {
    for (qsizetype down = 0; down <= actions.indexOf(item); ++down) {
      QTest::keyClick(menu, Qt::Key_Down);
    }
    QCOMPARE(menu->activeAction(), item);
    QTest::keyClick(menu, Qt::Key_Return);
  } else {
    const QPoint centre = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, centre);
    QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
  }
}

void VerifyFullScreenToWindowManager(bool fullScreen) {
  QWindow* window = Form2->windowHandle();
  QVERIFY(window);
  if (!WindowManagerHoldsFullScreen(*window).has_value()) return;  // no X11 window manager
  QTRY_COMPARE_WITH_TIMEOUT(WindowManagerHoldsFullScreen(*window), std::optional<bool>(fullScreen),
                            kPatienceMs);
}
