// The window definition of the About window Form1: a fixed-size window without title-bar
// buttons, centred on the main window when first shown.
#include "Unit1.h"

const TFormDefinition& TForm1::Definition() const {
  static const TFormDefinition definition{{{"Caption", "About"},
                                           {"ClientWidth", 495},
                                           {"ClientHeight", 265},
                                           {"BorderStyle", "Single"},
                                           {"BorderIcons", QStringList{}},
                                           {"Position", "MainFormCenter"}}};
  return definition;
}
