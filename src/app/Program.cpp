#include "app/Program.h"

#include "app/ProductPage.h"
#include "app/ProgramIcon.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/application/LostDisplayExit.h"

int RunProgram() {
  // From the first connection to the display to the last, a display that goes away ends
  // the program plainly.
  const TLostDisplayExit lostDisplayEndsAtOnce;
  Application->SetIdentity({QStringLiteral("Heliora 3D"), VersionLine(),
                            QStringLiteral("Corvindo Com Ltd."),
                            QStringLiteral("com.corvindo.heliora3d")});
  Application->Initialize();
  Application->SetIcon(ProgramIcon());
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
