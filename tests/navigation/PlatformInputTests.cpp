#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>
#include <QWidget>
#include <memory>

#include "TestRegistry.h"
#include "ui/input/PointerInput.h"
#include "ui/input/TouchGestures.h"

namespace {

// A touch event of one finger at position, at a moment in milliseconds.
std::unique_ptr<QTouchEvent> OneFinger(QEvent::Type type, QEventPoint::State state,
                                       QPointF position, quint64 time) {
  static QPointingDevice* device = QTest::createTouchDevice();
  auto event = std::make_unique<QTouchEvent>(
      type, device, Qt::NoModifier, QList<QEventPoint>{QEventPoint(0, state, position, position)});
  event->setTimestamp(time);
  return event;
}

}  // namespace

// The platform's input of one element, without the program's windows.
class PlatformInputTests : public QObject {
  Q_OBJECT

 private slots:
  // A child at (50, 60) of a plain window: a double click there arrives as press, release,
  // press with ssDouble, double click, release, in the child's own coordinates.
  void doubleClickSequence() {
    QWidget window;
    window.resize(400, 300);
    QWidget child(&window);
    child.setGeometry(50, 60, 200, 100);
    QStringList log;
    TPointerInput& input = PointerInputOf(child);
    input.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, float x, float y) {
      log << QString("down %1 %2 %3")
                 .arg(x)
                 .arg(y)
                 .arg(shift.testFlag(TShiftStateItem::ssDouble) ? "double" : "single");
      QVERIFY(shift.testFlag(TShiftStateItem::ssLeft));
    };
    input.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, float x, float y) {
      log << QString("up %1 %2").arg(x).arg(y);
    };
    input.OnDblClick = [&](TObject*) { log << "double click"; };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(70, 85));
    QCOMPARE(log, QStringList({"down 20 25 single", "up 20 25", "down 20 25 double", "double click",
                               "up 20 25"}));
  }

  // A wheel event or gesture left unhandled goes on to the parent.
  void unhandledInputGoesToTheParent_data() {
    QTest::addColumn<bool>("childHandles");
    QTest::newRow("child handles") << true;
    QTest::newRow("child passes on") << false;
  }

  void unhandledInputGoesToTheParent() {
    QFETCH(bool, childHandles);
    QWidget window;
    window.resize(300, 200);
    QWidget child(&window);
    child.setGeometry(10, 10, 100, 100);
    int childWheels = 0, parentWheels = 0, childGestures = 0, parentGestures = 0;
    PointerInputOf(child).OnMouseWheel = [&](TObject*, TShiftState, int, bool& handled) {
      ++childWheels;
      handled = childHandles;
    };
    PointerInputOf(window).OnMouseWheel = [&](TObject*, TShiftState, int, bool& handled) {
      ++parentWheels;
      handled = true;
    };
    PointerInputOf(child).OnGesture = [&](TObject*, const TGestureEventInfo&, bool& handled) {
      ++childGestures;
      handled = childHandles;
    };
    PointerInputOf(window).OnGesture = [&](TObject*, const TGestureEventInfo&, bool& handled) {
      ++parentGestures;
      handled = true;
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWheelEvent wheel(QPointF(20, 20), window.mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window.windowHandle(), &wheel);
    QCOMPARE(DeliverGesture(child, TGestureEventInfo{}), true);
    QCOMPARE(childWheels, 1);
    QCOMPARE(childGestures, 1);
    QCOMPARE(parentWheels, childHandles ? 0 : 1);
    QCOMPARE(parentGestures, childHandles ? 0 : 1);
  }

  // Two one-finger taps (press, release) with their moments and places in milliseconds and
  // pixels; the interval is 400 ms and the drag distance 10 pixels here.
  void doubleTapRecognition_data() {
    QTest::addColumn<QList<int>>("times");  // press, release, press, release
    QTest::addColumn<QPointF>("secondAt");
    QTest::addColumn<bool>("doubleTap");
    const QPointF same(100, 100);
    QTest::newRow("quick and close") << QList<int>{0, 50, 200, 250} << same << true;
    QTest::newRow("second too late") << QList<int>{0, 50, 500, 550} << same << false;
    const qreal beyondReach =
        100 + QGuiApplication::styleHints()->touchDoubleTapDistance() * 2 + 10;
    QTest::newRow("second far away")
        << QList<int>{0, 50, 200, 250} << QPointF(beyondReach, 100) << false;
    QTest::newRow("first held too long") << QList<int>{0, 500, 600, 650} << same << false;
  }

  void doubleTapRecognition() {
    QFETCH(QList<int>, times);
    QFETCH(QPointF, secondAt);
    QFETCH(bool, doubleTap);
    QStyleHints& hints = *QGuiApplication::styleHints();
    const int interval = hints.mouseDoubleClickInterval();
    const int drag = hints.startDragDistance();
    hints.setMouseDoubleClickInterval(400);
    hints.setStartDragDistance(10);
    TTouchGestures touch;
    const TInteractiveGestures enabled{TInteractiveGesture::DoubleTap};
    std::vector<TGestureEventInfo> made;
    const QPointF places[] = {QPointF(100, 100), QPointF(100, 100), secondAt, secondAt};
    for (int i = 0; i < 4; ++i) {
      const bool press = i % 2 == 0;
      const auto event =
          OneFinger(press ? QEvent::TouchBegin : QEvent::TouchEnd,
                    press ? QEventPoint::Pressed : QEventPoint::Released, places[i], times[i]);
      for (const TGestureEventInfo& info : touch.Take(*event, enabled)) made.push_back(info);
    }
    hints.setMouseDoubleClickInterval(interval);
    hints.setStartDragDistance(drag);
    QCOMPARE(made.size(), doubleTap ? size_t{1} : size_t{0});
    if (doubleTap) QCOMPARE(made.front().GestureID, std::int16_t{265});
  }
};

HELIORA_TEST_CLASS(PlatformInputTests)

#include "PlatformInputTests.moc"
