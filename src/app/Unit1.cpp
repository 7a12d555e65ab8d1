#include "app/Unit1.h"

#include "app/ProductPage.h"
#include "app/Unit2.h"
#include "ui/commands/UrlOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ShadowEffect.h"
#include "ui/definition/TypedHandler.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Published().Field("SpeedButton1", SpeedButton1);
  Published().Field("Image1", Image1);
  Published().Field("Label1", Label1);
  Published().Field("Label2", Label2);
  Published().Field("Label3", Label3);
  Published().Field("ShadowEffect1", ShadowEffect1);
  Published().Field("Label4", Label4);
  const THandlerEntry handlers[] = {
      {"Label3Click", MethodHandler(this, &TForm1::Label3Click)},
      {"SpeedButton1Click", MethodHandler(this, &TForm1::SpeedButton1Click)}};
  Published().Methods(handlers);
}

void TForm1::Label3Click(TObject*) { OpenUrl(ProductPageUrl()); }

void TForm1::SpeedButton1Click(TObject*) {
  Form1->Hide();
  Form2->SetActive(true);
}
