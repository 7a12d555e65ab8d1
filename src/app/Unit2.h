#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "ui/application/Form.h"
#include "ui/kernel/GestureEvents.h"
#include "ui/kernel/MouseEvents.h"
#include "ui/kernel/Types.h"

class TButton;
class TCamera;
class TDisk;
class TDummy;
class TFloatAnimation;
class TGestureManager;
class TImageList;
class TLabel;
class TLight;
class TLightMaterialSource;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TSphere;
class TStyleBook;
class TText;
class TTextureMaterialSource;
class TViewport3D;

// The main window: the 3D view of one body with its name caption, the button panel that
// chooses the body and the data table. Its elements are created from its window
// definition, which sets these fields.
class TForm2 : public TForm {
 public:
  TForm2();

  const TFormDefinition& Definition() const override;

  TSphere* Sphere1 = nullptr;
  TViewport3D* Viewport3D1 = nullptr;
  TCamera* Camera1 = nullptr;
  TDummy* Dummy1 = nullptr;
  TGestureManager* GestureManager1 = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TImageList* ImageList1 = nullptr;
  TFloatAnimation* FloatAnimation1 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button5 = nullptr;
  TButton* Button6 = nullptr;
  TButton* Button7 = nullptr;
  TButton* Button8 = nullptr;
  TButton* Button9 = nullptr;
  TButton* Button10 = nullptr;
  TButton* Button11 = nullptr;
  TButton* Button12 = nullptr;
  TButton* Button13 = nullptr;
  TButton* Button14 = nullptr;
  TStyleBook* StyleBook1 = nullptr;
  TLabel* Label1 = nullptr;
  TDisk* Disk1 = nullptr;
  TTextureMaterialSource* TextureMaterialSource2 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* MenuItem1 = nullptr;
  TMenuItem* MenuItem2 = nullptr;
  TMenuItem* MenuItem3 = nullptr;
  TMenuItem* MenuItem4 = nullptr;
  TLight* Light1 = nullptr;
  TLightMaterialSource* LightMaterialSource1 = nullptr;
  TMenuItem* MenuItem5 = nullptr;
  TText* Text1 = nullptr;
  TText* Text2 = nullptr;
  TMenuItem* MenuItem6 = nullptr;
  TMenuItem* MenuItem7 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TTextureMaterialSource* TextureMaterialSource1 = nullptr;

  // Fills the data table and BodyInfo, shows Earth and starts the camera approach and
  // the spin.
  void FormCreate(TObject* Sender);
  // Places the data table's two columns either side of the vertical centre line.
  void FormResize(TObject* Sender);
  // Escape leaves full screen and F11 switches it, as the Full screen command does.
  void FormKeyDown(TObject* Sender, quint16& Key, QChar& KeyChar, TShiftState Shift);
  // Each shows one body.
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  void Button14Click(TObject* Sender);
  // Navigation of the view: a press begins a drag, moves orbit the view rig, the release
  // ends it; the wheel zooms one step per event; a double click or double tap flips the
  // button panel; a pinch zooms one step per change of more than 4 pixels.
  void Viewport3D1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X,
                            float Y);
  void Viewport3D1MouseMove(TObject* Sender, TShiftState Shift, float X, float Y);
  void Viewport3D1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X,
                          float Y);
  void Viewport3D1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled);
  void Viewport3D1DblClick(TObject* Sender);
  void Viewport3D1Gesture(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled);
  // Moves the camera one step nearer (aIn) or farther, within its range.
  void DoZoom(bool aIn);
  // The context menu: each switch flips its own mark, then applies the new mark.
  void MenuItem1Click(TObject* Sender);
  void MenuItem2Click(TObject* Sender);
  void MenuItem3Click(TObject* Sender);
  void MenuItem4Click(TObject* Sender);
  void MenuItem5Click(TObject* Sender);
  void MenuItem6Click(TObject* Sender);
  void MenuItem7Click(TObject* Sender);

 private:
  void PublishScene();
  void PublishOverlays();
  void PublishComponents();
  void PublishHandlers();
  void PublishNavigation();
  void PublishMenuHandlers();

  // Pointer position of the press that began a drag, in the view's logical pixels.
  TPointF FDown;
};

// The main window, set before its elements are created.
extern TForm2* Form2;
// Distance of the previous zoom-gesture event, in the view's pixels.
extern std::int32_t LastGestureDistance;
// The size at which body maps are fetched from the image list.
extern TSize TextureSize;
// A drag of the view is in progress.
extern bool MouseIsDown;
// The value-column text of each body, by body index.
extern std::array<QString, 14> BodyInfo;

// Shows body BodyIndex (0 to 13): its map on the globe, its name and values, its ring
// if it has one, and the view rig reset to the body's tilt.
void SelectBody(int BodyIndex);

// Names the 3D view after the body it shows and whether it spins, and the data table after
// the body, as a screen reader reads them; the body is the one the name caption shows.
void NameViewAndTable();
