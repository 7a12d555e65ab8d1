/*
 * Creates the program's forms, shows Form2 and aims test input at it. MainWindow, OnDataTable and
 * SendWheel all reach through Form2, so a TShownWindow has to be constructed before they are
 * called.
 */
#include "ShownWindow.h"

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "Application.h"
#include "RotationAngle.h"
#include "Text.h"
#include "Unit1.h"
#include "Unit2.h"

TShownWindow::TShownWindow() {
  Application->Initialize();
  Application->CreateForm(Form2);
  Application->CreateForm(Form1);
  Application->RealCreateForms();
  Form2->Show();
  Form2->activateWindow();
  if (!QTest::qWaitForWindowExposed(Form2)) qFatal("the main window was never shown");
  if (!QTest::qWaitForWindowActive(Form2)) qFatal("the main window never became active");
}

TShownWindow::~TShownWindow() {
  Application->Terminate();
  Application->Run();
}

QWindow& MainWindow() { return *Form2->windowHandle(); }

QPoint OnDataTable() {
  const QPointF place(Form2->Text1->Position.X(), Form2->Text1->Position.Y());
  // With Text1 at (20, 30) this gives (120, 130).
  return place.toPoint() + QPoint(100, 100);
}

void SendWheel(QPoint point, QPoint angleDelta) {
  QWheelEvent wheel(point, MainWindow().mapToGlobal(point), QPoint(), angleDelta, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // Marks the event as coming from the window system, as a real turn of the wheel would.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(&MainWindow(), &wheel);
}

float AngleAfterTurn(double degrees) { return TRotationAngle::Reduce(static_cast<float>(degrees)); }
