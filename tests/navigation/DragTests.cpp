#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "MainWindowInput.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"

// Drags, presses and double clicks sent to the main window as the window system sends
// them, so Qt's own routing (pointer grab, hit-testing of the overlays) is part of the test.
class DragTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    FWindows.emplace();
    FWindows->Time().Advance(3.5);  // the camera approach is over
  }
  void cleanupTestCase() { FWindows.reset(); }

  void init() {
    SelectBody(0);
    Form2->Camera1->Position.SetZ(-15);
    Form2->Panel1->SetVisible(true);
    Form2->Text1->SetVisible(false);
  }

  // Readings of the rig after the drag: a drag of n pixels turns it by n times the degrees
  // per pixel of the camera's distance (0.03 at Z -7, 0.1027273 at -15, 0.3118182 at -38,
  // 0.3209091 at -39), down lowering X, right raising Y; a reading lies in [0, 360).
  void dragTurnsTheViewRig_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("cameraZ");
    // The path's points are relative to the data table (then shown) instead of the window.
    QTest::addColumn<bool>("overTable");
    QTest::addColumn<QList<QPoint>>("path");  // press, moves, release
    QTest::addColumn<float>("readX");
    QTest::addColumn<float>("readY");
    // Each move's angle is rounded to single precision; a drag of several moves may
    // differ from the exact sum by a few steps of single precision near 360.
    QTest::addColumn<float>("tolerance");
    const QPoint v = kOnView;
    const int left = Qt::LeftButton;
    QTest::newRow("press and release")
        << left << -15.f << false << QList<QPoint>{v, v} << 0.f << 0.f << 0.f;
    QTest::newRow("10 right at -15")
        << left << -15.f << false << QList<QPoint>{v, v + QPoint(10, 0)} << 0.f << 1.0272727f
        << 0.f;
    QTest::newRow("10 down at -15") << left << -15.f << false << QList<QPoint>{v, v + QPoint(0, 10)}
                                    << 358.97273f << 0.f << 0.f;
    QTest::newRow("10 right at -7")
        << left << -7.f << false << QList<QPoint>{v, v + QPoint(10, 0)} << 0.f << 0.3f << 0.f;
    QTest::newRow("10 right at -38")
        << left << -38.f << false << QList<QPoint>{v, v + QPoint(10, 0)} << 0.f << 3.1181818f
        << 0.f;
    QTest::newRow("10 right at -39")
        << left << -39.f << false << QList<QPoint>{v, v + QPoint(10, 0)} << 0.f << 3.2090909f
        << 0.f;
    QTest::newRow("moves add up") << left << -15.f << false
                                  << QList<QPoint>{v, v + QPoint(10, 0), v + QPoint(25, 5),
                                                   v + QPoint(30, 20)}
                                  << 357.94545f << 3.0818182f << 1e-4f;
    QTest::newRow("across the panel")
        << left << -15.f << false << QList<QPoint>{QPoint(400, 200), kOnPanel, kOnPanel}
        << 15.409091f << 325.07273f << 1e-4f;
    QTest::newRow("out of the window")
        << left << -15.f << false
        << QList<QPoint>{QPoint(200, 500), QPoint(-100, 500), QPoint(-100, 500)} << 0.f
        << 329.18182f << 0.f;
    QTest::newRow("over the name caption")
        << left << -7.f << false << QList<QPoint>{kOnCaption, kOnCaption + QPoint(0, 10)} << 359.7f
        << 0.f << 0.f;
    QTest::newRow("over the data table")
        << left << -15.f << true << QList<QPoint>{QPoint(0, 0), QPoint(10, 0), QPoint(10, 0)} << 0.f
        << 1.0272727f << 0.f;
    QTest::newRow("middle button")
        << int(Qt::MiddleButton) << -15.f << false << QList<QPoint>{v, v + QPoint(10, 0)} << 0.f
        << 1.0272727f << 0.f;
  }

  void dragTurnsTheViewRig() {
    QFETCH(int, button);
    QFETCH(float, cameraZ);
    QFETCH(bool, overTable);
    QFETCH(QList<QPoint>, path);
    QFETCH(float, readX);
    QFETCH(float, readY);
    QFETCH(float, tolerance);
    Form2->Camera1->Position.SetZ(cameraZ);
    if (overTable) {
      Form2->Text1->SetVisible(true);
      for (QPoint& point : path) point += OnDataTable();
    }
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(&MainWindow(), mouseButton, {}, path.first());
    QVERIFY(MouseIsDown);
    for (qsizetype i = 1; i < path.size(); ++i) QTest::mouseMove(&MainWindow(), path[i]);
    QTest::mouseRelease(&MainWindow(), mouseButton, {}, path.last());
    QVERIFY(!MouseIsDown);
    VerifyAngles(readX, readY, tolerance);
    // A move with no button held after the release turns nothing.
    QTest::mouseMove(&MainWindow(), kOnView + QPoint(-40, 30));
    VerifyAngles(readX, readY, tolerance);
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
    VerifyAngles(0, 1.0272727f, 0);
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
    // at is relative to the data table (then shown) instead of the window.
    QTest::addColumn<bool>("overTable");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("flips");
    QTest::newRow("view") << kOnView << false << int(Qt::LeftButton) << true;
    QTest::newRow("view, middle button") << kOnView << false << int(Qt::MiddleButton) << true;
    QTest::newRow("name caption") << kOnCaption << false << int(Qt::LeftButton) << true;
    QTest::newRow("data table") << QPoint(0, 0) << true << int(Qt::LeftButton) << true;
    QTest::newRow("panel") << kOnPanel << false << int(Qt::LeftButton) << false;
  }

  // Two double clicks: the first hides the panel where a double click flips it, the second
  // brings it back.
  void doubleClickFlipsThePanel() {
    QFETCH(QPoint, at);
    QFETCH(bool, overTable);
    QFETCH(int, button);
    QFETCH(bool, flips);
    if (overTable) {
      Form2->Text1->SetVisible(true);
      at += OnDataTable();
    }
    for (bool expected : {!flips, true}) {
      QTest::mouseDClick(&MainWindow(), static_cast<Qt::MouseButton>(button), {}, at);
      QCOMPARE(Form2->Panel1->Visible(), expected);
      QVERIFY(!MouseIsDown);
    }
    VerifyAngles(0, 0, 0);
  }

 private:
  // The rig's readings, compared as QCOMPARE compares floats, or within tolerance.
  static void VerifyAngles(float readX, float readY, float tolerance) {
    const float x = Form2->Dummy1->RotationAngle.X();
    const float y = Form2->Dummy1->RotationAngle.Y();
    if (tolerance == 0) {
      QCOMPARE(x, readX);
      QCOMPARE(y, readY);
      return;
    }
    QVERIFY2(std::abs(x - readX) <= tolerance, qPrintable(QString::number(x)));
    QVERIFY2(std::abs(y - readY) <= tolerance, qPrintable(QString::number(y)));
  }

  std::optional<TProgramWindows> FWindows;
};

HELIORA_TEST_CLASS(DragTests)

#include "DragTests.moc"
