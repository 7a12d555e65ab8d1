// The keyboard on the main window as the window system delivers it: keys go to the active
// window's focused widget, so Qt's own focus chain and the menu's key handling take part.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/BodyCatalogue.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Dummy.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/view/Viewport3D.h"

namespace {

// Sends a key press and release to the main window as the window system sends them.
void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(Form2->windowHandle(), Qt::Key(key), modifiers);
}

// The name of the focused widget, or "none".
QString Focused() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString("none");
}

}  // namespace

class KeyboardTests : public QObject {
  Q_OBJECT

 private:
  std::optional<TProgramWindows> FWindows;

 private slots:
  void init() {
    FWindows.emplace();
    FWindows->Time().Advance(3.5);  // the camera approach is over
  }
  void cleanup() { FWindows.reset(); }

  // The window is shown with the focus on the button of the body it shows, Earth's; from
  // there focus runs through the fourteen buttons in their tab order, Europa first and
  // Earth last, then starts again; Shift+Tab goes back.
  void tabRunsThroughTheButtons() {
    QStringList order;
    for (int n = 14; n >= 1; --n) order << QString("Button%1").arg(n);
    QStringList seen{Focused()};
    for (int i = 0; i < 14; ++i) {
      Press(Qt::Key_Tab);
      seen << Focused();
    }
    QCOMPARE(seen, QStringList{"Button1"} + order);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), QString("Button2"));
  }

  // Space, Return and the keypad's Enter each choose the focused body's button.
  void keysPickTheFocusedBody_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("tiltX");
    const struct {
      const char* name;
      int key;
      int modifiers;
    } keys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                {"Return", Qt::Key_Return, Qt::NoModifier},
                {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& key : keys) {
      const auto row = [&key](const char* stop) { return QByteArray(key.name) + ", " + stop; };
      QTest::newRow(row("where focus starts: Earth"))
          << key.key << key.modifiers << 0 << "Earth" << 0.f;
      QTest::newRow(row("first stop: Europa")) << key.key << key.modifiers << 1 << "Europa" << 0.f;
      QTest::newRow(row("seventh stop: Venus")) << key.key << key.modifiers << 7 << "Venus" << 0.f;
      QTest::newRow(row("eighth stop: Uranus, tilted"))
          << key.key << key.modifiers << 8 << "Uranus" << 350.f;
      QTest::newRow(row("ninth stop: Saturn, tilted"))
          << key.key << key.modifiers << 9 << "Saturn" << 355.f;
      QTest::newRow(row("last stop: Earth")) << key.key << key.modifiers << 14 << "Earth" << 0.f;
    }
  }
  void keysPickTheFocusedBody() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, tabs);
    QFETCH(QString, name);
    QFETCH(float, tiltX);
    SelectBody(8);
    Form2->Dummy1->RotationAngle.SetY(40);
    QCOMPARE(Focused(), QString("Button1"));
    for (int i = 0; i < tabs; ++i) Press(Qt::Key_Tab);
    Press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Form2->Label1->Text(), name);
    QCOMPARE(Form2->Dummy1->RotationAngle.X(), tiltX);
    QCOMPARE(Form2->Dummy1->RotationAngle.Y(), 0.f);
  }

  // The Menu key and Shift+F10 open the context menu, as a popup of the main window: at the
  // focused button, or with nothing focused in the middle of the 3D view. Its keys then
  // work as after a right click: Down three times and Return choose Show info.
  void menuKeysOpenTheMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onButton");
    for (bool onButton : {true, false}) {
      const QByteArray where = onButton ? ", on Europa's button" : ", no focus";
      QTest::newRow("Menu" + where) << int(Qt::Key_Menu) << int(Qt::NoModifier) << onButton;
      QTest::newRow("Shift+F10" + where) << int(Qt::Key_F10) << int(Qt::ShiftModifier) << onButton;
    }
  }
  void menuKeysOpenTheMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onButton);
    QWidget* at = Form2->Viewport3D1;
    if (onButton) {
      Press(Qt::Key_Tab);
      QCOMPARE(Focused(), QString("Button14"));
      at = Form2->Button14;
    } else {
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    }
    Press(key, Qt::KeyboardModifiers(modifiers));
    QMenu* menu = ShownContextMenu();
    QVERIFY2(menu, "the context menu is not on the screen");
    QCOMPARE(menu->windowHandle()->transientParent(), Form2->windowHandle());
    QCOMPARE(menu->pos(), at->mapToGlobal(at->rect().center()));
    for (int down = 0; down < 3; ++down) QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->text(), QString("Show info"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
    QTRY_VERIFY(Form2->MenuItem3->IsChecked());
    QVERIFY(Form2->Text1->Visible() && Form2->Text2->Visible());
    QCOMPARE(Form2->Label1->Text(), QString("Earth"));
  }

  // Down moves through the items from the first, Up from the last; Return chooses the
  // item, whose command runs once the menu has closed; Escape closes the menu and runs
  // nothing.
  void menuByArrowsAndReturn_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("namesShown");
    QTest::addColumn<bool>("tableShown");
    QTest::newRow("two down: Show names")
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Show names" << false << false;
    QTest::newRow("three down: Show info")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Show info" << true << true;
    QTest::newRow("up: the last item, down from it: the first, then Show names")
        << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down} << "Show names" << false << false;
    QTest::newRow("down, down, up: Auto-rotate, names stay")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "Auto-rotate" << true << false;
  }
  void menuByArrowsAndReturn() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, item);
    QFETCH(bool, namesShown);
    QFETCH(bool, tableShown);
    QMenu* menu = OpenContextMenu();
    QVERIFY(menu);
    for (int key : keys) QTest::keyClick(menu, Qt::Key(key));
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), item);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
    // The command runs from the event loop after the menu has closed: each value is awaited.
    QTRY_COMPARE(Form2->Label1->Visible(), namesShown);
    QTRY_COMPARE(Form2->MenuItem2->IsChecked(), namesShown);
    QTRY_COMPARE(Form2->Text1->Visible(), tableShown);
    QTRY_COMPARE(Form2->MenuItem3->IsChecked(), tableShown);
  }

  void escapeClosesTheMenuAndRunsNothing() {
    QMenu* menu = OpenContextMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
    QTest::qWait(50);
    const QList<bool> marks{Form2->MenuItem1->IsChecked(), Form2->MenuItem2->IsChecked(),
                            Form2->MenuItem3->IsChecked(), Form2->MenuItem5->IsChecked()};
    QCOMPARE(marks, QList<bool>({true, true, false, true}));
    QVERIFY(!Form1->isVisible());
  }

  // Keys the main window has no use for change nothing, with a body button focused or with
  // no focus at all (keys then go to the window itself).
  void otherKeysDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onButton");
    for (bool onButton : {false, true}) {
      const QByteArray where = onButton ? ", on a button" : ", no focus";
      QTest::newRow("A" + where) << int(Qt::Key_A) << onButton;
      QTest::newRow("Q" + where) << int(Qt::Key_Q) << onButton;
      QTest::newRow("Delete" + where) << int(Qt::Key_Delete) << onButton;
      QTest::newRow("F1" + where) << int(Qt::Key_F1) << onButton;
      QTest::newRow("Home" + where) << int(Qt::Key_Home) << onButton;
      QTest::newRow("Plus" + where) << int(Qt::Key_Plus) << onButton;
      QTest::newRow("Minus" + where) << int(Qt::Key_Minus) << onButton;
      QTest::newRow("Page Up" + where) << int(Qt::Key_PageUp) << onButton;
    }
  }
  void otherKeysDoNothing() {
    QFETCH(int, key);
    QFETCH(bool, onButton);
    SelectBody(5);
    if (onButton) {
      Press(Qt::Key_Tab);
      QCOMPARE(Focused(), QString("Button14"));
    } else {
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      QCOMPARE(Focused(), QString("none"));
    }
    Press(key);
    QTest::qWait(50);
    QCOMPARE(Form2->Label1->Text(), QString("Saturn"));
    QCOMPARE(Form2->Dummy1->RotationAngle.X(), 355.f);
    QCOMPARE(Form2->Dummy1->RotationAngle.Y(), 0.f);
    QCOMPARE(Form2->Camera1->Position.Z(), -15.f);
    QVERIFY(Form2->Panel1->Visible());
    QVERIFY(!Form2->PopupMenu1->OpenMenu());
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form2->isFullScreen());
    const QList<bool> marks{Form2->MenuItem1->IsChecked(), Form2->MenuItem2->IsChecked(),
                            Form2->MenuItem3->IsChecked(), Form2->MenuItem5->IsChecked()};
    QCOMPARE(marks, QList<bool>({true, true, false, true}));
  }
};

HELIORA_TEST_CLASS(KeyboardTests)

#include "KeyboardTests.moc"
