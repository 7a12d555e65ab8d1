/*
 * Counts how many redraw requests reach the scene root when one thing in a freshly built scene
 * changes. Each data row carries the change as a function together with the expected count, and
 * the test applies it once with a counting handler installed. The rows that expect 0 matter as
 * much as the others: they pin down which calls stay silent.
 */
#include <QTest>
#include <functional>

#include "TestRegistry.h"
#include "TestScene.h"
#include "scene/Scene3D.h"

namespace {
using TChange = std::function<void(const TTestScene&)>;
}  // namespace

Q_DECLARE_METATYPE(TChange)

// Every change of position, rotation, scale or visibility of an element asks the view
// for a redraw; assignments that change nothing ask for none.
class TRedrawTests : public QObject {
  Q_OBJECT

 private slots:
  void requests_data();
  void requests();
};

void TRedrawTests::requests_data() {
  QTest::addColumn<TChange>("change");
  QTest::addColumn<int>("requests");
  // The TChange parameter turns each lambda into the exact type of the "change" column, which
  // QTest checks when a value is streamed in.
  auto row = [](const char* name, TChange change, int requests) {
    QTest::newRow(name) << change << requests;
  };
  row(
      "camera moves", [](const TTestScene& s) { s.Camera->Position.SetZ(-38); }, 1);
  row(
      "camera stays", [](const TTestScene& s) { s.Camera->Position.SetZ(-15); }, 0);
  row(
      "rig turns", [](const TTestScene& s) { s.Dummy->RotationAngle.SetX(-5); }, 1);
  row(
      "rig keeps its angle", [](const TTestScene& s) { s.Dummy->RotationAngle.SetX(0); }, 0);
  row(
      "globe spins", [](const TTestScene& s) { s.Sphere->RotationAngle.SetY(12.5f); }, 1);
  row(
      "ring scaled", [](const TTestScene& s) { s.Disk->Scale.SetX(3); }, 1);
  row(
      "ring shown", [](const TTestScene& s) { s.Disk->SetVisible(true); }, 1);
  row(
      "ring stays hidden", [](const TTestScene& s) { s.Disk->SetVisible(false); }, 0);
  // Moving a hidden element still asks for a redraw, whereas calling Repaint on it, two rows
  // below, does not.
  row(
      "hidden ring moves", [](const TTestScene& s) { s.Disk->Position.SetY(1); }, 1);
  row(
      "globe repainted", [](const TTestScene& s) { s.Sphere->Repaint(); }, 1);
  row(
      "hidden ring repainted", [](const TTestScene& s) { s.Disk->Repaint(); }, 0);
  // Setting a texture asks for nothing by itself, so new pixels need a request from elsewhere,
  // such as Repaint on the globe.
  row(
      "new map copied",
      [](const TTestScene& s) { s.Globe->SetTexture(QImage(4, 2, QImage::Format_ARGB32)); }, 0);
  row(
      "ring material swapped", [](const TTestScene& s) { s.Disk->SetMaterialSource(nullptr); }, 0);
  row(
      "globe subdivided anew", [](const TTestScene& s) { s.Sphere->SetSubdivisionsAxes(20); }, 1);
  row(
      "angle of view widened", [](const TTestScene& s) { s.Camera->SetAngleOfView(60); }, 1);
}

void TRedrawTests::requests() {
  QFETCH(TChange, change);
  QFETCH(int, requests);
  TScene3D root;
  const TTestScene scene = BuildTestScene(root);
  int counted = 0;
  // Installed only after the scene is built, so that the assignments made while building it are
  // not counted.
  root.SetRedrawHandler([&counted] { ++counted; });
  change(scene);
  QCOMPARE(counted, requests);
}

HELIORA_TEST_CLASS(TRedrawTests)

#include "RedrawTests.moc"
