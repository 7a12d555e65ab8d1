/*
 * Lists the named elements of both windows and checks that what the main window shows agrees with
 * itself, changing nothing. BrokenInvariant gets the body's index from the caption through
 * ShownBody, holds the table, globe map and ring against it, and returns the first mismatch. Form1
 * and Form2 are read directly, so both must exist.
 */
#include "WindowState.h"

#include "app/BodyCatalogue.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/MaterialSource.h"
#include "scene/Sphere.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/picture/Bitmap.h"
#include "ui/picture/ImageList.h"
#include "ui/view/Viewport3D.h"

namespace {

void AddWidgets(const QObject& root, const QString& window, QSet<QString>& into) {
  for (const QObject* object : root.findChildren<QObject*>()) {
    const QString name = object->objectName();
    // Qt names some helpers of its own, which come and go as it needs them.
    if (name.isEmpty() || name.startsWith(u"qt_")) continue;
    // The address tells a rebuilt element from an earlier one of the same name, and keeps
    // namesakes apart in the set.
    into << QStringLiteral("%1.%2@%3").arg(window, name).arg(quintptr(object), 0, 16);
  }
}

void AddScene(const TFmxObject& root, const QString& tree, QSet<QString>& into) {
  for (const TFmxObject* child : root.Children()) {
    // Animations made for the moment by AnimateFloat have no name.
    if (!child->Name().isEmpty()) {
      into << QStringLiteral("%1.%2@%3").arg(tree, child->Name()).arg(quintptr(child), 0, 16);
    }
    // Goes below unnamed children too, since named ones may hang beneath them.
    AddScene(*child, tree, into);
  }
}

bool InTurn(float angle) { return angle >= 0 && angle < 360; }

}  // namespace

QSet<QString> ElementSnapshot() {
  QSet<QString> elements;
  AddWidgets(*Form2, "Form2", elements);
  AddWidgets(*Form1, "Form1", elements);
  AddScene(Form2->Viewport3D1->Scene(), "Scene", elements);
  AddScene(Form2->Components(), "Components", elements);
  AddScene(Form1->Components(), "Components1", elements);
  return elements;
}

int ShownBody() {
  for (int body = 0; body < 14; ++body) {
    if (Form2->Label1->Text() == BodyName(body)) return body;
  }
  return -1;
}

QString BrokenInvariant() {
  const float z = Form2->Camera1->Position.Z();
  // The negated range also catches NaN, for which every comparison is false. The bounds -40 and -5
  // themselves fail.
  if (!(z > -40 && z < -5)) return QStringLiteral("camera Z %1 out of its bounds").arg(z);
  const float x = Form2->Dummy1->RotationAngle.X();
  const float y = Form2->Dummy1->RotationAngle.Y();
  if (!InTurn(x) || !InTurn(y)) return QStringLiteral("rig angles %1, %2").arg(x).arg(y);
  const int body = ShownBody();
  if (body < 0) return "caption \"" + Form2->Label1->Text() + "\" names no body";
  if (Form2->Text2->Text() != BodyInfo[body])
    return "data table of another body than " + BodyName(body);
  const TBitmap* map = Form2->ImageList1->Bitmap(TSizeF(TextureSize), body);
  // Compares the pictures' keys, not their pixels.
  if (Form2->LightMaterialSource1->Texture().Key() != map->Picture().Key()) {
    return "globe map of another body than " + BodyName(body);
  }
  const bool ringed = body == SaturnIndex || body == UranusIndex;
  if (Form2->Disk1->Visible() != ringed) return "ring shown wrongly for " + BodyName(body);
  const TMaterialSource* ring =
      body == SaturnIndex ? Form2->TextureMaterialSource2 : Form2->TextureMaterialSource1;
  // The material counts only while a ring is due; for an unringed body the choice of ring above
  // has no meaning.
  if (ringed && Form2->Disk1->MaterialSource() != ring) return "ring of another body";
  return {};
}
