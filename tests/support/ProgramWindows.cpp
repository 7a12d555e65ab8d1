#include "ProgramWindows.h"

#include <QTest>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/Application.h"

void ShowProgramWindows() {
  Application->Initialize();
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
  Application->RealCreateForms();
  Form2->Show();
  Form2->activateWindow();
  if (!QTest::qWaitForWindowExposed(Form2)) qFatal("the main window was never shown");
}

void EndProgramWindows() {
  if (!Form2) return;
  Application->Terminate();
  Application->Run();
}
