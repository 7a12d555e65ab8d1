/*
 * Sends wheel, touch and mouse events to the main window and checks what they do to the form: the
 * camera's Z, the panel's visibility and the rotation of Dummy1. One test calls the form's gesture
 * handler directly instead. One set of windows serves all the tests, and init puts the body, the
 * panel and the camera back between them. The first test needs the clock before 3 seconds and
 * leaves it past that, so it has to stay first in the class: Qt Test runs the slots in the order
 * of their declaration.
 */
#include <QGuiApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <memory>
#include <optional>

#include "MainWindowInput.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "ui/controls/Button.h"
#include "ui/controls/Panel.h"
#include "ui/view/Viewport3D.h"

namespace {

float CameraZ() { return Form2->Camera1->Position.Z(); }

// Where the camera approach puts the camera at a moment of its 3 seconds: -38 to -15.
float ApproachZ(double seconds) { return static_cast<float>(-38 + 23 * seconds / 3); }

}  // namespace

// Wheel reports, pinches and taps sent to the main window as the window system sends them.
class ZoomTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    FWindows.emplace();
    FTouch.reset(QTest::createTouchDevice());
  }
  void cleanupTestCase() {
    FWindows.reset();
    FTouch.reset();
  }

  // Qt Test calls this before each test function and each data row, so steps do not add up from
  // row to row. The camera is put at -15 only from 3 seconds on; earlier its position belongs to
  // the approach, which the first test measures.
  void init() {
    SelectBody(0);
    Form2->Panel1->SetVisible(true);
    if (FWindows->Time().Now() >= 3) Form2->Camera1->Position.SetZ(-15);
  }

  // Runs first, while the camera approach of the start is still under way.
  void zoomDuringTheApproachIsOverwritten() {
    FWindows->Time().AdvanceTo(1);
    QCOMPARE(CameraZ(), ApproachZ(1));
    // At 1 second the approach has the camera at -38 + 23 / 3 = -30.33, and the notch makes that
    // -28.33. The approach sets the position from the time alone, so at 1.5 seconds it is -26.5
    // and the notch is lost.
    SendWheel(kOnView, {0, 120});
    QCOMPARE(CameraZ(), ApproachZ(1) + 2);
    FWindows->Time().AdvanceTo(1.5);
    QCOMPARE(CameraZ(), ApproachZ(1.5));
    FWindows->Time().AdvanceTo(3.5);
    QCOMPARE(CameraZ(), -15.f);
    // With the approach over, nothing sets the position again and the step lasts. The clock ends
    // at 5.5, which lets init place the camera for the tests that follow.
    SendWheel(kOnView, {0, 120});
    FWindows->Time().Advance(2);
    QCOMPARE(CameraZ(), -13.f);
  }

  // angles: the wheel's turns, each as its angle delta (horizontal, vertical) in eighths
  // of a degree.
  void wheelStepsTheCamera_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<QPoint>>("angles");
    QTest::addColumn<float>("expectedZ");
    const QPoint in(0, 120), out(0, -120);
    // Each notch is a step of 2 from -15: four reach -7 and twelve reach -39, and one more leaves
    // the camera there.
    QTest::newRow("four notches in") << kOnView << QList<QPoint>(4, in) << -7.f;
    QTest::newRow("a fifth is dropped") << kOnView << QList<QPoint>(5, in) << -7.f;
    QTest::newRow("twelve notches out") << kOnView << QList<QPoint>(12, out) << -39.f;
    QTest::newRow("a thirteenth is dropped") << kOnView << QList<QPoint>(13, out) << -39.f;
    // The sign of the vertical turn counts and its size does not: 240 gives -13, not -11.
    QTest::newRow("240 is one step") << kOnView << QList<QPoint>{{0, 240}} << -13.f;
    QTest::newRow("-120 one step out") << kOnView << QList<QPoint>{out} << -17.f;
    // A vertical turn of 0 is a step out when the horizontal one is 0 too; with a horizontal turn,
    // as in the next row, it is no step.
    QTest::newRow("0 one step out") << kOnView << QList<QPoint>{{0, 0}} << -17.f;
    QTest::newRow("horizontal does nothing") << kOnView << QList<QPoint>{{120, 0}} << -15.f;
    QTest::newRow("over the name caption") << kOnCaption << QList<QPoint>{in} << -13.f;
    QTest::newRow("over the panel") << kOnPanel << QList<QPoint>{in, in} << -15.f;
  }

  void wheelStepsTheCamera() {
    QFETCH(QPoint, at);
    QFETCH(QList<QPoint>, angles);
    QFETCH(float, expectedZ);
    for (QPoint angle : angles) SendWheel(at, angle);
    QCOMPARE(CameraZ(), expectedZ);
  }

  // During a drag on the view the view holds the capture, so it also takes the wheel.
  void wheelOverThePanelDuringADragZooms() {
    QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, kOnView);
    SendWheel(kOnPanel, {0, 120});
    QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, kOnView);
    QCOMPARE(CameraZ(), -13.f);
    // The release has ended the capture, so the same report at the same place now leaves the
    // camera at -13.
    SendWheel(kOnPanel, {0, 120});
    QCOMPARE(CameraZ(), -13.f);
  }

  void pinchStepsOncePerLargeChange() {
    // Two fingers on a horizontal line; each entry is the right finger's distance from
    // the left one and the camera Z expected after it.
    const QPoint leftFinger = kOnView - QPoint(50, 0);
    auto rightFinger = [&](int distance) { return leftFinger + QPoint(distance, 0); };
    QTest::touchEvent(&MainWindow(), FTouch.get()).press(0, leftFinger).press(1, rightFinger(100));
    QCOMPARE(LastGestureDistance, 100);
    // Each distance is measured against the report before it, not against the 100 at the start: 98
    // is only 2 below 100 but 6 below 104, so it steps out. Changes of 3 and 4 are too small, and
    // 5 is enough. LastGestureDistance follows each report, whether it steps or not.
    const std::pair<int, float> steps[] = {{103, -15}, {108, -13}, {104, -13}, {98, -15}};
    for (const auto& [distance, z] : steps) {
      QTest::touchEvent(&MainWindow(), FTouch.get())
          .move(0, leftFinger)
          .move(1, rightFinger(distance));
      QCOMPARE(CameraZ(), z);
      QCOMPARE(LastGestureDistance, distance);
    }
    QTest::touchEvent(&MainWindow(), FTouch.get())
        .release(0, leftFinger)
        .release(1, rightFinger(98));
    QCOMPARE(CameraZ(), -15.f);
    QCOMPARE(LastGestureDistance, 98);
    QVERIFY(!MouseIsDown);
  }

  // Touch is not also turned into pointer input: a double tap flips the panel once, and a
  // one-finger drag turns nothing.
  void doubleTapsFlipThePanel() {
    QStyleHints& hints = *QGuiApplication::styleHints();
    const int interval = hints.mouseDoubleClickInterval();
    hints.setMouseDoubleClickInterval(600000);  // taps here never come too late
    // init has shown the panel, so the first pair of taps hides it and the second shows it. The
    // third tap has to start a new pair: paired with the second, it would make three flips of four
    // taps and leave the panel hidden.
    for (bool expected : {false, true}) {
      for (int tap = 0; tap < 2; ++tap) Tap(kOnView);
      QCOMPARE(Form2->Panel1->Visible(), expected);
    }
    hints.setMouseDoubleClickInterval(interval);
    QTest::touchEvent(&MainWindow(), FTouch.get()).press(0, kOnView);
    QTest::touchEvent(&MainWindow(), FTouch.get()).move(0, kOnView + QPoint(40, 0));
    QTest::touchEvent(&MainWindow(), FTouch.get()).release(0, kOnView + QPoint(40, 0));
    QCOMPARE(Form2->Dummy1->RotationAngle.Y(), 0.f);
    QVERIFY(!MouseIsDown);
  }

  void gestureHandlerTakesItsGestures_data() {
    QTest::addColumn<int>("gestureId");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("panelVisible");
    QTest::newRow("zoom") << 259 << true << true;
    QTest::newRow("double tap") << 265 << true << false;
    QTest::newRow("left stroke") << 1 << true << true;
    QTest::newRow("right stroke") << 2 << true << true;
    QTest::newRow("pan") << 260 << true << true;
    QTest::newRow("rotate") << 261 << false << true;
    QTest::newRow("long tap") << 264 << false << true;
    QTest::newRow("up stroke") << 3 << false << true;
  }

  void gestureHandlerTakesItsGestures() {
    QFETCH(int, gestureId);
    QFETCH(bool, handled);
    QFETCH(bool, panelVisible);
    TGestureEventInfo info;
    info.GestureID = static_cast<std::int16_t>(gestureId);
    info.Flags = TInteractiveGestureFlag::gfBegin;
    info.Distance = 100;
    // Starts false, so a true can only come from the handler.
    bool result = false;
    Form2->Viewport3D1Gesture(Form2->Viewport3D1, info, result);
    QCOMPARE(result, handled);
    QCOMPARE(Form2->Panel1->Visible(), panelVisible);
    // Holds for the zoom row too: a gesture that is just beginning has no earlier distance to step
    // from.
    QCOMPARE(CameraZ(), -15.f);
  }

  void zoomOutlastsChoosingABody() {
    for (int notch = 0; notch < 3; ++notch) SendWheel(kOnView, {0, 120});
    QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, kOnView);
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(30, 20));
    QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, kOnView + QPoint(30, 20));
    // Makes sure the drag did turn the view, as the zero angles below would otherwise prove
    // nothing about the click.
    QVERIFY(Form2->Dummy1->RotationAngle.Y() != 0);
    const QPoint earth = Form2->Button1->mapTo(Form2, Form2->Button1->rect().center());
    QTest::mouseClick(&MainWindow(), Qt::LeftButton, {}, earth);
    // Three notches in from -15 give -9, and choosing a body clears the rotation but keeps this.
    QCOMPARE(CameraZ(), -9.f);
    QCOMPARE(Form2->Dummy1->RotationAngle.X(), 0.f);
    QCOMPARE(Form2->Dummy1->RotationAngle.Y(), 0.f);
  }

 private:
  void Tap(QPoint at) {
    QTest::touchEvent(&MainWindow(), FTouch.get()).press(0, at);
    QTest::touchEvent(&MainWindow(), FTouch.get()).release(0, at);
  }

  std::optional<TProgramWindows> FWindows;
  std::unique_ptr<QPointingDevice> FTouch;
};

HELIORA_TEST_CLASS(ZoomTests)

#include "ZoomTests.moc"
