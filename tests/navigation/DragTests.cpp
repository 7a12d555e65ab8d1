#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ShownWindow.h"
#include "Suites.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/Text.h"

namespace {

// Degrees per pixel: 0.3 * f with f = (-7 - Z) / 33 + 0.1.
constexpr double kPerPixelAt15 = 0.3 * (8.0 / 33 + 0.1);
constexpr double kPerPixelAt7 = 0.3 * 0.1;

}  // namespace

// Drags, presses and double clicks sent to the main window as the window system sends
// them, so Qt's own routing (pointer grab, hit-testing of the overlays) is part of the test.
class DragTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    FWindow = std::make_unique<TShownWindow>();
    FWindow->Time.Advance(3.5);  // the camera approach is over
  }
  void cleanupTestCase() { FWindow.reset(); }

  void init() {
    SelectBody(0);
    Form2->Camera1->Position.SetZ(-15);
    Form2->Panel1->SetVisible(true);
    Form2->Text1->SetVisible(false);
  }

  void dragTurnsTheViewRig_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("cameraZ");
    QTest::addColumn<QList<QPoint>>("path");  // press, moves, release
    QTest::addColumn<double>("turnX");
    QTest::addColumn<double>("turnY");
    // Each move's angle is rounded to single precision; a drag of several moves may
    // differ from the exact sum by a few steps of single precision near 360.
    QTest::addColumn<float>("tolerance");
    const QPoint v = kOnView;
    const int left = Qt::LeftButton;
    QTest::newRow("press and release") << left << -15.f << QList<QPoint>{v, v} << 0.0 << 0.0 << 0.f;
    QTest::newRow("10 right at -15")
        << left << -15.f << QList<QPoint>{v, v + QPoint(10, 0)} << 0.0 << 1.0272727272727273 << 0.f;
    QTest::newRow("10 down at -15") << left << -15.f << QList<QPoint>{v, v + QPoint(0, 10)}
                                    << -1.0272727272727273 << 0.0 << 0.f;
    QTest::newRow("10 right at -7")
        << left << -7.f << QList<QPoint>{v, v + QPoint(10, 0)} << 0.0 << 0.3 << 0.f;
    QTest::newRow("moves add up") << left << -15.f
                                  << QList<QPoint>{v, v + QPoint(10, 0), v + QPoint(25, 5),
                                                   v + QPoint(30, 20)}
                                  << -20 * kPerPixelAt15 << 30 * kPerPixelAt15 << 1e-4f;
    QTest::newRow("across the panel")
        << left << -15.f << QList<QPoint>{QPoint(400, 200), kOnPanel, kOnPanel}
        << 150 * kPerPixelAt15 << -340 * kPerPixelAt15 << 1e-4f;
    QTest::newRow("out of the window")
        << left << -15.f << QList<QPoint>{QPoint(200, 500), QPoint(-100, 500), QPoint(-100, 500)}
        << 0.0 << -300 * kPerPixelAt15 << 0.f;
    QTest::newRow("over the name caption")
        << left << -7.f << QList<QPoint>{kOnCaption, kOnCaption + QPoint(0, 10)}
        << -10 * kPerPixelAt7 << 0.0 << 0.f;
    QTest::newRow("middle button")
        << int(Qt::MiddleButton) << -15.f << QList<QPoint>{v, v + QPoint(10, 0)} << 0.0
        << 1.0272727272727273 << 0.f;
  }

  void dragTurnsTheViewRig() {
    QFETCH(int, button);
    QFETCH(float, cameraZ);
    QFETCH(QList<QPoint>, path);
    QFETCH(double, turnX);
    QFETCH(double, turnY);
    QFETCH(float, tolerance);
    Form2->Camera1->Position.SetZ(cameraZ);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(&MainWindow(), mouseButton, {}, path.first());
    QVERIFY(MouseIsDown);
    for (qsizetype i = 1; i < path.size(); ++i) QTest::mouseMove(&MainWindow(), path[i]);
    QTest::mouseRelease(&MainWindow(), mouseButton, {}, path.last());
    QVERIFY(!MouseIsDown);
    VerifyAngles(turnX, turnY, tolerance);
    // A move with no button held after the release turns nothing.
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(-40, 30));
    VerifyAngles(turnX, turnY, tolerance);
  }

  void dragOverTheDataTableTurnsTheView() {
    Form2->Text1->SetVisible(true);
    const QPoint start = OnDataTable();
    QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&MainWindow(), start + QPoint(10, 0));
    QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, start + QPoint(10, 0));
    VerifyAngles(0, 10 * kPerPixelAt15, 0);
  }

  void secondaryPressOpensTheMenuAndTurnsNothing() {
    QSignalSpy opened(Form2->PopupMenu1, &TPopupMenu::Opened);
    QTest::mousePress(&MainWindow(), Qt::RightButton, {}, kOnView);
    QCOMPARE(opened.count(), 1);
    QVERIFY(!MouseIsDown);
    QMenu* menu = Form2->PopupMenu1->OpenMenu();
    QVERIFY(menu);
    QCOMPARE(menu->pos(), MainWindow().mapToGlobal(kOnView));
    menu->close();
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(10, 0));
    QTest::mouseRelease(&MainWindow(), Qt::RightButton, {}, kOnView + QPoint(10, 0));
    VerifyAngles(0, 0, 0);
  }

  // The menu takes the pointer: the drag ends there, as a release would end it, so that
  // plain moves and the wheel over the panel afterwards neither turn nor zoom.
  void secondaryPressDuringADragEndsTheDrag() {
    QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, kOnView);
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(10, 0));
    QTest::mousePress(&MainWindow(), Qt::RightButton, {}, kOnView + QPoint(10, 0));
    QVERIFY(!MouseIsDown);
    QMenu* menu = Form2->PopupMenu1->OpenMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(60, 40));
    VerifyAngles(0, 10 * kPerPixelAt15, 0);
    SendWheel(kOnPanel, {0, 120});
    QCOMPARE(Form2->Camera1->Position.Z(), -15.f);
  }

  void pressOnThePanelBeginsNoDrag_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("panel") << kOnPanel;
    QTest::newRow("button") << QPoint(40 + 32 + 40, 40 + 24 + 13);
  }

  void pressOnThePanelBeginsNoDrag() {
    QFETCH(QPoint, at);
    QTest::mousePress(&MainWindow(), Qt::LeftButton, {}, at);
    QVERIFY(!MouseIsDown);
    QTest::mouseMove(&MainWindow(), at + QPoint(3, 2));
    QTest::mouseRelease(&MainWindow(), Qt::LeftButton, {}, at + QPoint(3, 2));
    QVERIFY(!MouseIsDown);
    QCOMPARE(Form2->Dummy1->RotationAngle.Y(), 0.f);
    QCOMPARE(Form2->Dummy1->RotationAngle.X(), 0.f);
  }

  void doubleClickFlipsThePanel_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("flips");
    QTest::newRow("view") << kOnView << int(Qt::LeftButton) << true;
    QTest::newRow("view, middle button") << kOnView << int(Qt::MiddleButton) << true;
    QTest::newRow("name caption") << kOnCaption << int(Qt::LeftButton) << true;
    QTest::newRow("panel") << kOnPanel << int(Qt::LeftButton) << false;
  }

  void doubleClickFlipsThePanel() {
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, flips);
    for (bool expected : {!flips, true}) {
      QTest::mouseDClick(&MainWindow(), static_cast<Qt::MouseButton>(button), {}, at);
      QCOMPARE(Form2->Panel1->Visible(), expected);
      QVERIFY(!MouseIsDown);
    }
    VerifyAngles(0, 0, 0);
  }

  void doubleClickOverTheDataTableFlipsThePanel() {
    Form2->Text1->SetVisible(true);
    QTest::mouseDClick(&MainWindow(), Qt::LeftButton, {}, OnDataTable());
    QVERIFY(!Form2->Panel1->Visible());
  }

 private:
  static void VerifyAngles(double turnX, double turnY, float tolerance) {
    const float x = Form2->Dummy1->RotationAngle.X();
    const float y = Form2->Dummy1->RotationAngle.Y();
    if (tolerance == 0) {
      QCOMPARE(x, AngleAfterTurn(turnX));
      QCOMPARE(y, AngleAfterTurn(turnY));
      return;
    }
    QVERIFY2(std::abs(x - AngleAfterTurn(turnX)) <= tolerance, qPrintable(QString::number(x)));
    QVERIFY2(std::abs(y - AngleAfterTurn(turnY)) <= tolerance, qPrintable(QString::number(y)));
  }

  std::unique_ptr<TShownWindow> FWindow;
};

int RunDragTests(int argc, char** argv) {
  DragTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "DragTests.moc"
