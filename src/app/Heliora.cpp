// Heliora 3D: shows one celestial body at a time as a lit, spinning 3D globe.
#include "Application.h"
#include "ProductPage.h"
#include "ProgramIcon.h"
#include "Unit1.h"
#include "Unit2.h"

int main() {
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
