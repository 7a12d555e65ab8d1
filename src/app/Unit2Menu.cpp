// The commands of the main window's context menu. The check marks of the four switches
// are their only record: each handler flips its mark, then applies the new mark, never
// reading the state of what it switches.
#include <memory>

#include "anim/FloatAnimation.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/commands/SaveDialog.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/definition/TypedHandler.h"
#include "ui/kernel/KeyEvents.h"
#include "ui/picture/Bitmap.h"
#include "ui/view/Viewport3D.h"

void TForm2::PublishMenuHandlers() {
  const THandlerEntry handlers[] = {
      {"MenuItem1Click", MethodHandler(this, &TForm2::MenuItem1Click)},
      {"MenuItem2Click", MethodHandler(this, &TForm2::MenuItem2Click)},
      {"MenuItem3Click", MethodHandler(this, &TForm2::MenuItem3Click)},
      {"MenuItem4Click", MethodHandler(this, &TForm2::MenuItem4Click)},
      {"MenuItem5Click", MethodHandler(this, &TForm2::MenuItem5Click)},
      {"MenuItem6Click", MethodHandler(this, &TForm2::MenuItem6Click)},
      {"MenuItem7Click", MethodHandler(this, &TForm2::MenuItem7Click)}};
  Published().Methods(handlers);
}

// The keys of full screen: each does exactly what choosing Full screen in the menu does,
// Escape only while the mark says full screen. A key held down is one command: the presses
// its auto-repeat sends (marked ssRepeat) do nothing, like any key with a modifier held.
void TForm2::FormKeyDown(TObject*, quint16& Key, QChar&, TShiftState Shift) {
  if (Shift != TShiftState()) return;
  if (Key == vkF11 || (Key == vkEscape && MenuItem5->IsChecked())) {
    MenuItem5Click(MenuItem5);
    Key = 0;
  }
}

// Auto-rotate: the spin goes on from the angle it stopped at.
void TForm2::MenuItem1Click(TObject*) {
  MenuItem1->SetIsChecked(!MenuItem1->IsChecked());
  if (MenuItem1->IsChecked()) {
    FloatAnimation1->Start();
  } else {
    FloatAnimation1->StopAtCurrent();
  }
  NameViewAndTable();
}

// Show names: a hidden caption still takes the name of each body chosen.
void TForm2::MenuItem2Click(TObject*) {
  MenuItem2->SetIsChecked(!MenuItem2->IsChecked());
  Label1->SetVisible(MenuItem2->IsChecked());
}

// Show info: both columns of the data table.
void TForm2::MenuItem3Click(TObject*) {
  MenuItem3->SetIsChecked(!MenuItem3->IsChecked());
  Text1->SetVisible(MenuItem3->IsChecked());
  Text2->SetVisible(MenuItem3->IsChecked());
}

// Exit: no question; an open About window closes with the program.
void TForm2::MenuItem4Click(TObject*) { Application->Terminate(); }

// Full screen: set to what the mark says, whatever the window's state.
void TForm2::MenuItem5Click(TObject*) {
  MenuItem5->SetIsChecked(!MenuItem5->IsChecked());
  Form2->SetFullScreen(MenuItem5->IsChecked());
}

// About: shown beside the main window, which stays usable.
void TForm2::MenuItem6Click(TObject*) { Form1->Show(); }

// Screenshot: the view as it is once the dialog has closed; a failed save is reported by
// the bitmap and the program goes on.
void TForm2::MenuItem7Click(TObject*) {
  if (!SaveDialog1->Execute()) return;
  TBitmapCodecSaveParams params;
  params.Quality = 100;
  const QString fileName = SaveDialog1->FileName;
  const auto bitmap = std::make_unique<TBitmap>(Viewport3D1->MakeScreenshot());
  bitmap->SaveToFile(fileName, params);
}
