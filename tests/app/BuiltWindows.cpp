/*
 * Creates and destroys both windows through the application object, and lists a window's Tab stops
 * from Qt's focus chain.
 */
#include "BuiltWindows.h"

#include <QTest>
#include <QWidget>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/Application.h"

TBuiltWindows::TBuiltWindows() {
  Application->Initialize();
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
  Application->RealCreateForms();
}

// Run after Terminate shows nothing; it only destroys the windows.
TBuiltWindows::~TBuiltWindows() {
  Application->Terminate();
  Application->Run();
}

QStringList FocusChain(QWidget& window) {
  QStringList names;
  // The chain is circular, so meeting window again ends the walk; window itself is not listed.
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
  }
  return names;
}
