#include <QTest>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/MaterialSource.h"
#include "scene/Sphere.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/picture/ImageList.h"
#include "ui/picture/Picture.h"
#include "ui/view/Viewport3D.h"

namespace {

QVector3D RigAngles() {
  const TRotationAngle& angle = Form2->Dummy1->RotationAngle;
  return {angle.X(), angle.Y(), angle.Z()};
}

}  // namespace

class SelectBodyTests : public QObject {
  Q_OBJECT

  // Created, not shown, with the animation clock's time standing still.
  std::optional<TProgramWindows> FWindows;

 private slots:
  void initTestCase() { FWindows.emplace(TProgramWindows::TShow::Nothing); }
  void cleanupTestCase() { FWindows.reset(); }

  // Angles as the rig reads them back, reduced into [0, 360): -5 reads 355, -97 reads 263.
  void selectionReplacesRingAndTilt_data() {
    QTest::addColumn<QList<int>>("bodies");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QVector3D>("angles");
    QTest::newRow("Saturn") << QList<int>{5} << true << QString("TextureMaterialSource2")
                            << QVector3D(355, 0, 0);
    QTest::newRow("Saturn then Earth")
        << QList<int>{5, 0} << false << QString("TextureMaterialSource2") << QVector3D(0, 0, 0);
    QTest::newRow("Saturn then Uranus")
        << QList<int>{5, 6} << true << QString("TextureMaterialSource1") << QVector3D(350, 0, 263);
    QTest::newRow("Uranus then Saturn")
        << QList<int>{6, 5} << true << QString("TextureMaterialSource2") << QVector3D(355, 0, 0);
    QTest::newRow("Uranus then Jupiter")
        << QList<int>{6, 2} << false << QString("TextureMaterialSource1") << QVector3D(0, 0, 0);
  }
  void selectionReplacesRingAndTilt() {
    QFETCH(QList<int>, bodies);
    QFETCH(bool, ring);
    QFETCH(QString, material);
    QFETCH(QVector3D, angles);
    SelectBody(0);
    for (int body : bodies) SelectBody(body);
    QCOMPARE(Form2->Disk1->Visible(), ring);
    QCOMPARE(Form2->Disk1->MaterialSource()->Name(), material);
    QCOMPARE(RigAngles(), angles);
    QCOMPARE(Form2->Label1->Text(), BodyName(bodies.last()));
  }

  // After a drag has turned the rig, showing Saturn again gives exactly Saturn's tilt.
  void selectingTheShownBodyResetsTheRig() {
    SelectBody(5);
    Form2->Dummy1->RotationAngle.SetX(30);
    Form2->Dummy1->RotationAngle.SetY(-72.5f);
    SelectBody(5);
    QCOMPARE(RigAngles(), QVector3D(355, 0, 0));
    // The orientation is a fresh turn of -5 degrees about X; 1e-5 allows for the single
    // precision of the quaternion products.
    const QQuaternion tilt = QQuaternion::fromAxisAndAngle(1, 0, 0, -5);
    for (QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
      const QVector3D turned = Form2->Dummy1->RotationAngle.Orientation().rotatedVector(axis);
      QVERIFY((turned - tilt.rotatedVector(axis)).length() < 1e-5f);
    }
  }

  void selectionKeepsTheCameraDistance() {
    Form2->Camera1->Position.SetZ(-9);
    SelectBody(7);
    QCOMPARE(Form2->Camera1->Position.Z(), -9.0f);
  }

  void hiddenCaptionAndTableReceiveTheTexts() {
    Form2->Label1->SetVisible(false);
    SelectBody(11);
    QVERIFY(!Form2->Label1->Visible());
    QVERIFY(!Form2->Text2->Visible());
    QCOMPARE(Form2->Label1->Text(), QString("Enceladus"));
    QVERIFY(Form2->Text2->Text().endsWith("\nMoon of Saturn"));
    SelectBody(3);
    QVERIFY(Form2->Text2->Text().endsWith("\n0\nNo"));
    Form2->Label1->SetVisible(true);
  }

  // Entry 10 names "Item 10", stored third; taken by position it would be "Item 9".
  void mapsAreFoundByName_data() {
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("byPosition");
    QTest::newRow("Sun") << 10 << QString(":/heliora/maps/item-9.png");
    QTest::newRow("Jupiter") << 2 << QString(":/heliora/maps/item-10.png");
    QTest::newRow("Moon") << 9 << QString(":/heliora/maps/item-8.png");
  }
  void mapsAreFoundByName() {
    QFETCH(int, body);
    QFETCH(QString, byPosition);
    QCOMPARE(Form2->ImageList1->SourceName(2), QString("Item 10"));
    SelectBody(body);
    const QImage texture = Form2->LightMaterialSource1->Texture().Picture();
    const QImage own = DecodePicture(QString(":/heliora/maps/item-%1.png").arg(body));
    QCOMPARE(texture.size(), QSize(2048, 1024));
    QVERIFY(texture == own);
    QVERIFY(texture != DecodePicture(byPosition));
  }

  // With the spin stopped (Auto-rotate off) only SelectBody's own request draws the new
  // map: showing Earth again changes no angle and no visibility.
  void stoppedSpinStillShowsTheNewMap_data() {
    QTest::addColumn<bool>("autoRotate");
    QTest::addColumn<int>("requests");
    QTest::newRow("spin on: the spin redraws") << true << 0;
    QTest::newRow("spin off: one request") << false << 1;
  }
  void stoppedSpinStillShowsTheNewMap() {
    QFETCH(bool, autoRotate);
    QFETCH(int, requests);
    SelectBody(0);
    TScene3D& scene = Form2->Viewport3D1->Scene();
    int made = 0;
    scene.SetRedrawHandler([&made] { ++made; });
    Form2->MenuItem1->SetIsChecked(autoRotate);
    SelectBody(0);
    Form2->MenuItem1->SetIsChecked(true);
    TViewport3D* view = Form2->Viewport3D1;
    scene.SetRedrawHandler([view] { view->Repaint(); });
    QCOMPARE(made, requests);
  }
};

HELIORA_TEST_CLASS(SelectBodyTests)

#include "SelectBodyTests.moc"
