// The main window as a screen reader reads it through Qt's accessibility: the window, the
// 3D view named after what it shows, the panel of body buttons, the name caption and the
// data table, which follow the body chosen and tell the screen reader so.
#include <QMenu>
#include <QTest>
#include <optional>

#include "ProgramReading.h"
#include "ProgramWindows.h"
#include "ReadingTree.h"
#include "TestRegistry.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/view/Viewport3D.h"

namespace {

TButton* ButtonOf(int body) {
  return Form2->findChild<TButton*>(QStringLiteral("Button%1").arg(body + 1));
}

QStringList Names(const QList<QAccessibleInterface*>& readings) {
  QStringList names;
  for (QAccessibleInterface* reading : readings) names << Describe(reading);
  return names;
}

}  // namespace

class MainWindowReadingTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;

  // Presses the body's button through its press action, as a screen reader does, and waits
  // for the click to have run; false when it did not show the body.
  static bool Choose(int body) {
    TButton* button = ButtonOf(body);
    if (!Act(Reading(button), QAccessibleActionInterface::pressAction())) return false;
    return QTest::qWaitFor([button] { return !button->isDown(); }) &&
           Form2->Label1->Text() == BodyName(body);
  }

 private slots:
  void initTestCase() {
    QVERIFY2(WaitForAccessibility(), "Qt's accessibility is off: run with the accessibility bus");
    FWindows.emplace();
  }
  void cleanupTestCase() { FWindows.reset(); }
  void init() { SelectBody(0); }

  // The window reads as a frame with its caption, and of its elements the view, the panel
  // and the data table, which reads both its columns.
  void windowReadsAsAFrame() {
    QAccessibleInterface* window = Reading(Form2);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), Form2->Caption());
    QVERIFY(IsReachable(window));
    const QList<QAccessibleInterface*> parts{Reading(Form2->Viewport3D1), Reading(Form2->Panel1),
                                             Reading(Form2->Text1)};
    QCOMPARE(Names(ChildrenOf(window)), Names(parts));
    QCOMPARE(ChildrenOf(window), parts);
  }

  // Each element a sighted user reads, with Earth shown.
  void elementsReadAsTheyAreSeen_data() {
    QTest::addColumn<QObject*>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("3D view") << static_cast<QObject*>(Form2->Viewport3D1) << QAccessible::Canvas
                             << ViewName(0, true);
    QTest::newRow("name caption") << static_cast<QObject*>(Form2->Label1) << QAccessible::StaticText
                                  << BodyName(0);
    QTest::newRow("button panel") << static_cast<QObject*>(Form2->Panel1) << QAccessible::Grouping
                                  << QStringLiteral("Bodies");
    QTest::newRow("data table") << static_cast<QObject*>(Form2->Text1) << QAccessible::Table
                                << TableName(0);
    for (int body = 0; body < BodyCount; ++body) {
      QTest::addRow("button %s", qPrintable(BodyName(body)))
          << static_cast<QObject*>(ButtonOf(body)) << QAccessible::PushButton << BodyName(body);
    }
  }
  void elementsReadAsTheyAreSeen() {
    QFETCH(QObject*, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* reading = Reading(element);
    QVERIFY2(IsReachable(reading), qPrintable(Describe(reading)));
    QCOMPARE(reading->role(), role);
    QCOMPARE(reading->text(QAccessible::Name), name);
  }

  // Its description says how the view is used and that it has a context menu, which its
  // show-menu action opens as a right click does.
  void viewOffersItsContextMenu() {
    QAccessibleInterface* view = Reading(Form2->Viewport3D1);
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("context menu")));
    QVERIFY(view->state().hasPopup);
    QVERIFY(Act(view, QAccessibleActionInterface::showMenuAction()));
    QTRY_VERIFY(Form2->PopupMenu1->OpenMenu());
    Form2->PopupMenu1->OpenMenu()->close();
    QTRY_VERIFY(!Form2->PopupMenu1->OpenMenu());
  }

  // The buttons read column by column, as they stand; Tab keeps its own order.
  void panelReadsColumnByColumn() {
    QStringList read;
    for (QAccessibleInterface* button : ChildrenOf(Reading(Form2->Panel1))) {
      QCOMPARE(button->role(), QAccessible::PushButton);
      read << button->text(QAccessible::Name);
    }
    QCOMPARE(read, ButtonsAsTheyStand());
  }

  // Whichever body is chosen through its button's press action, the caption, the view and
  // the data table read that body: a row of label and value for each of its eleven data.
  void readingFollowsTheChosenBody_data() {
    QTest::addColumn<int>("body");
    for (int body = 0; body < BodyCount; ++body) QTest::newRow(qPrintable(BodyName(body))) << body;
  }
  void readingFollowsTheChosenBody() {
    QFETCH(int, body);
    if (body == 0) SelectBody(1);
    QVERIFY(Choose(body));
    QCOMPARE(Reading(Form2->Label1)->text(QAccessible::Name), BodyName(body));
    QCOMPARE(Reading(Form2->Viewport3D1)->text(QAccessible::Name), ViewName(body, true));
    QAccessibleInterface* reading = Reading(Form2->Text1);
    QCOMPARE(reading->text(QAccessible::Name), TableName(body));
    QAccessibleTableInterface* table = reading->tableInterface();
    QVERIFY(table);
    const QList<QStringList> rows = TableRows(body);
    QCOMPARE(table->rowCount(), 11);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(reading->childCount(), 22);
    for (int row = 0; row < 11; ++row) {
      QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name), rows[row][0]);
      QCOMPARE(table->cellAt(row, 1)->text(QAccessible::Name), rows[row][1]);
      // Row by row, label then value, as they are read.
      QCOMPARE(reading->child(2 * row + 1), table->cellAt(row, 1));
      QCOMPARE(reading->indexOfChild(table->cellAt(row, 0)), 2 * row);
    }
  }

  // Each cell lies where its line is drawn: in its column, the rows one under another.
  void cellsLieWhereTheirLinesAre() {
    QAccessibleTableInterface* table = Reading(Form2->Text1)->tableInterface();
    QVERIFY(table);
    const QList<TText*> columns{Form2->Text1, Form2->Text2};
    for (int column = 0; column < 2; ++column) {
      const QRect area(columns[column]->mapToGlobal(QPoint(0, 0)), columns[column]->size());
      int below = area.top();
      for (int row = 0; row < table->rowCount(); ++row) {
        const QRect cell = table->cellAt(row, column)->rect();
        QVERIFY2(area.contains(cell), qPrintable(QStringLiteral("row %1").arg(row)));
        QCOMPARE(cell.top(), below);
        below = cell.bottom() + 1;
      }
    }
  }

  // Choosing a body tells the screen reader of the new names and of every value that
  // changed, each then reading the new body's; the labels, unchanged, are not announced.
  void choosingABodyIsAnnounced() {
    QAccessibleTableInterface* table = Reading(Form2->Text1)->tableInterface();
    QVERIFY(table);
    const QList<QStringList> earth = TableRows(0), saturn = TableRows(SaturnIndex);
    TAnnouncements heard;
    QVERIFY(Choose(SaturnIndex));
    const QAccessible::Event named = QAccessible::NameChanged;
    QCOMPARE(heard.NamesOf(Reading(Form2->Label1), named).value(0), BodyName(SaturnIndex));
    QCOMPARE(heard.NamesOf(Reading(Form2->Viewport3D1), named).value(0),
             ViewName(SaturnIndex, true));
    QCOMPARE(heard.NamesOf(Reading(Form2->Text1), named).value(0), TableName(SaturnIndex));
    for (int row = 0; row < 11; ++row) {
      const QStringList expected =
          earth[row][1] == saturn[row][1] ? QStringList() : QStringList{saturn[row][1]};
      QCOMPARE(heard.NamesOf(table->cellAt(row, 1), named), expected);
      QCOMPARE(heard.NamesOf(table->cellAt(row, 0), named), QStringList());
    }
  }

  // The Auto-rotate command changes what the view's name says of the spin, and says so.
  void viewSaysWhetherItSpins() {
    QAccessibleInterface* view = Reading(Form2->Viewport3D1);
    for (bool spinning : {false, true}) {
      TAnnouncements heard;
      Form2->MenuItem1Click(Form2->MenuItem1);
      QCOMPARE(view->text(QAccessible::Name), ViewName(0, spinning));
      QCOMPARE(heard.NamesOf(view, QAccessible::NameChanged), QStringList{ViewName(0, spinning)});
    }
  }

  // The hidden data table and its cells read as hidden; the Show info command shows them.
  void tableReadsAsHiddenUntilShown() {
    QAccessibleInterface* reading = Reading(Form2->Text1);
    QAccessibleTableInterface* table = reading->tableInterface();
    QVERIFY(table);
    for (bool shown : {false, true, false}) {
      QCOMPARE(reading->state().invisible, !shown);
      QCOMPARE(table->cellAt(0, 0)->state().invisible, !shown);
      QCOMPARE(table->cellAt(10, 1)->state().invisible, !shown);
      Form2->MenuItem3Click(Form2->MenuItem3);
    }
    Form2->MenuItem3Click(Form2->MenuItem3);
  }
};

HELIORA_TEST_CLASS(MainWindowReadingTests)

#include "MainWindowReadingTests.moc"
