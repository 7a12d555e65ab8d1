// Heliora 3D: shows one celestial body at a time as a lit, spinning 3D globe.
#include "app/ProductPage.h"
#include "app/ProgramIcon.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"

// The program reads no command line; main has the arguments all the same, as Qt's entry
// point on Windows calls it with them.
int main(int, char**) {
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
