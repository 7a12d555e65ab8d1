#include "BuiltWindows.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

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
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
  }
  return names;
}

void WaitForWindowManager() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    QProcess probe;
    probe.start("xprop", {"-root", "_OB_THEME"});
    probe.waitForFinished();
    if (probe.readAllStandardOutput().contains('=')) return;
    QTest::qWait(25);
  }
}
