#include "app/Unit2.h"

#include "anim/AnimateFloat.h"
#include "anim/FloatAnimation.h"
#include "app/BodyCatalogue.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/MaterialSource.h"
#include "scene/Sphere.h"
#include "ui/application/Components.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/definition/TypedHandler.h"
#include "ui/picture/ImageList.h"
#include "ui/view/Viewport3D.h"

TForm2* Form2 = nullptr;
std::int32_t LastGestureDistance = 0;
TSize TextureSize;
bool MouseIsDown = false;
std::array<QString, 14> BodyInfo;

namespace {

// The camera approach: from Z = -38 to the rest position -15 in 3 seconds.
constexpr float kCameraStartZ = -38;
constexpr float kCameraRestZ = -15;
constexpr float kApproachSeconds = 3;

// The data table: both columns 200 wide, top edge just below the name caption, 7 pixels
// either side of the vertical centre line.
constexpr float kTableTop = 40;
constexpr float kColumnWidth = 200;
constexpr float kHalfGap = 7;

}  // namespace

TForm2::TForm2() {
  PublishScene();
  PublishOverlays();
  PublishComponents();
  PublishHandlers();
  PublishNavigation();
  PublishMenuHandlers();
}

void TForm2::PublishScene() {
  Published().Field("Sphere1", Sphere1);
  Published().Field("Viewport3D1", Viewport3D1);
  Published().Field("Camera1", Camera1);
  Published().Field("Dummy1", Dummy1);
  Published().Field("FloatAnimation1", FloatAnimation1);
  Published().Field("Disk1", Disk1);
  Published().Field("Light1", Light1);
  Published().Field("LightMaterialSource1", LightMaterialSource1);
  Published().Field("TextureMaterialSource1", TextureMaterialSource1);
  Published().Field("TextureMaterialSource2", TextureMaterialSource2);
}

void TForm2::PublishOverlays() {
  TButton* TForm2::*const buttons[] = {
      &TForm2::Button1,  &TForm2::Button2,  &TForm2::Button3,  &TForm2::Button4, &TForm2::Button5,
      &TForm2::Button6,  &TForm2::Button7,  &TForm2::Button8,  &TForm2::Button9, &TForm2::Button10,
      &TForm2::Button11, &TForm2::Button12, &TForm2::Button13, &TForm2::Button14};
  for (int n = 1; n <= 14; ++n)
    Published().Field(QStringLiteral("Button%1").arg(n), this->*buttons[n - 1]);
  Published().Field("Panel1", Panel1);
  Published().Field("Label1", Label1);
  Published().Field("Text1", Text1);
  Published().Field("Text2", Text2);
}

void TForm2::PublishComponents() {
  Published().Field("GestureManager1", GestureManager1);
  Published().Field("ImageList1", ImageList1);
  Published().Field("StyleBook1", StyleBook1);
  Published().Field("PopupMenu1", PopupMenu1);
  TMenuItem* TForm2::*const items[] = {&TForm2::MenuItem1, &TForm2::MenuItem2, &TForm2::MenuItem3,
                                       &TForm2::MenuItem4, &TForm2::MenuItem5, &TForm2::MenuItem6,
                                       &TForm2::MenuItem7};
  for (int n = 1; n <= 7; ++n)
    Published().Field(QStringLiteral("MenuItem%1").arg(n), this->*items[n - 1]);
  Published().Field("SaveDialog1", SaveDialog1);
}

void TForm2::PublishHandlers() {
  const THandlerEntry handlers[] = {{"FormCreate", MethodHandler(this, &TForm2::FormCreate)},
                                    {"FormResize", MethodHandler(this, &TForm2::FormResize)},
                                    {"FormKeyDown", MethodHandler(this, &TForm2::FormKeyDown)}};
  Published().Methods(handlers);
  void (TForm2::*const clicks[])(TObject*) = {
      &TForm2::Button1Click,  &TForm2::Button2Click,  &TForm2::Button3Click,
      &TForm2::Button4Click,  &TForm2::Button5Click,  &TForm2::Button6Click,
      &TForm2::Button7Click,  &TForm2::Button8Click,  &TForm2::Button9Click,
      &TForm2::Button10Click, &TForm2::Button11Click, &TForm2::Button12Click,
      &TForm2::Button13Click, &TForm2::Button14Click};
  for (int n = 1; n <= 14; ++n) {
    const auto click = clicks[n - 1];
    Published().Method(QStringLiteral("Button%1Click").arg(n),
                       [this, click](TObject* sender) { (this->*click)(sender); });
  }
}

void TForm2::FormCreate(TObject*) {
  MouseIsDown = false;
  Form2->Text1->SetVisible(false);
  Form2->Text2->SetVisible(false);
  Form2->Label1->SetVisible(true);
  Text1->SetText(FieldLabelText());
  for (int body = 0; body < BodyCount; ++body) BodyInfo[body] = BodyValueText(body);
  TextureSize = {2048, 1024};
  SelectBody(0);
  Camera1->Position.SetZ(kCameraStartZ);
  AnimateFloat(*Camera1, "position.z", kCameraRestZ, kApproachSeconds, TAnimationType::In,
               TInterpolationType::Linear);
  FloatAnimation1->StartFromCurrent = true;
  FloatAnimation1->SetEnabled(true);
}

void TForm2::FormResize(TObject*) {
  Text1->Position.SetY(kTableTop);
  Text1->Position.SetX(static_cast<float>(Viewport3D1->width()) / 2 - kColumnWidth - kHalfGap);
  Text2->Position.SetY(kTableTop);
  Text2->Position.SetX(static_cast<float>(Viewport3D1->width()) / 2 + kHalfGap);
}

void TForm2::Button1Click(TObject*) { SelectBody(0); }
void TForm2::Button2Click(TObject*) { SelectBody(1); }
void TForm2::Button3Click(TObject*) { SelectBody(2); }
void TForm2::Button4Click(TObject*) { SelectBody(3); }
void TForm2::Button5Click(TObject*) { SelectBody(4); }
void TForm2::Button6Click(TObject*) { SelectBody(5); }
void TForm2::Button7Click(TObject*) { SelectBody(6); }
void TForm2::Button8Click(TObject*) { SelectBody(7); }
void TForm2::Button9Click(TObject*) { SelectBody(8); }
void TForm2::Button10Click(TObject*) { SelectBody(9); }
void TForm2::Button11Click(TObject*) { SelectBody(10); }
void TForm2::Button12Click(TObject*) { SelectBody(11); }
void TForm2::Button13Click(TObject*) { SelectBody(12); }
void TForm2::Button14Click(TObject*) { SelectBody(13); }

void SelectBody(int BodyIndex) {
  const TSizeF size(TextureSize);
  const TBitmap* map = Form2->ImageList1->Bitmap(size, BodyIndex);
  Form2->LightMaterialSource1->SetTexture(map->Picture());
  Form2->Dummy1->RotationAngle.SetX(0);
  Form2->Dummy1->RotationAngle.SetY(0);
  Form2->Dummy1->RotationAngle.SetZ(0);
  Form2->Label1->SetText(BodyName(BodyIndex));
  Form2->Disk1->SetVisible(false);
  if (BodyIndex == SaturnIndex) {
    Form2->Disk1->SetMaterialSource(Form2->TextureMaterialSource2);
    Form2->Disk1->SetVisible(true);
    Form2->Dummy1->RotationAngle.SetX(SaturnTiltX);
  }
  if (BodyIndex == UranusIndex) {
    Form2->Disk1->SetMaterialSource(Form2->TextureMaterialSource1);
    Form2->Disk1->SetVisible(true);
    Form2->Dummy1->RotationAngle.SetX(UranusTiltX);
    Form2->Dummy1->RotationAngle.SetZ(UranusTiltZ);
  }
  // With the spin stopped nothing else would draw the new map.
  if (!Form2->MenuItem1->IsChecked()) Form2->Sphere1->Repaint();
  Form2->Text2->SetText(BodyInfo[BodyIndex]);
  NameViewAndTable();
}
