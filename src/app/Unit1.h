#pragma once

#include "ui/application/Form.h"
#include "ui/kernel/Types.h"

class TImage;
class TLabel;
class TShadowEffect;
class TSpeedButton;

// The About window: a small fixed-size window, created hidden at start, with the emblem,
// the title, the maker, the version and the link to the product page.
class TForm1 : public TForm {
 public:
  TForm1();

  const TFormDefinition& Definition() const override;

  TSpeedButton* SpeedButton1 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TShadowEffect* ShadowEffect1 = nullptr;
  TLabel* Label4 = nullptr;

  // Opens the product page in the default browser; the window stays as it is.
  void Label3Click(TObject* Sender);
  // Hides the window and gives the main window the focus back.
  void SpeedButton1Click(TObject* Sender);
};

// The About window, set before its elements are created.
extern TForm1* Form1;
