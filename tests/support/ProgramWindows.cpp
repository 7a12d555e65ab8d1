#include "ProgramWindows.h"

#include <QMenu>
#include <QTest>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/Viewport3D.h"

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

void ChooseFromMenu(const QString& text, bool byKeys) {
  QWidget* view = Form2->Viewport3D1;
  const QPoint at = view->mapTo(Form2, view->rect().center());
  QTest::mouseClick(Form2->windowHandle(), Qt::RightButton, {}, at);
  QTRY_VERIFY(Form2->PopupMenu1->OpenMenu() && Form2->PopupMenu1->OpenMenu()->isVisible());
  QMenu* menu = Form2->PopupMenu1->OpenMenu();
  const QList<QAction*> actions = menu->actions();
  QAction* item = nullptr;
  for (QAction* action : actions) {
    if (action->text() == text) item = action;
  }
  QVERIFY2(item, qPrintable(text));
  if (byKeys) {
    for (qsizetype down = 0; down <= actions.indexOf(item); ++down) {
      QTest::keyClick(menu, Qt::Key_Down);
    }
    QCOMPARE(menu->activeAction(), item);
    QTest::keyClick(menu, Qt::Key_Return);
  } else {
    const QPoint centre = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, centre);
    QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
  }
}
