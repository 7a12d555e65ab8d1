// What a screen reader finds of this layer's windows and elements through Qt's
// accessibility, for windows built from test definitions: roles, names, the reading order
// of children, text columns read as one table, links and context menus.
#include <QAccessible>
#include <QTest>
#include <memory>

#include "ReadingTree.h"
#include "TestForm.h"
#include "TestRegistry.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"

namespace {

QStringList ChildNames(QAccessibleInterface* reading) {
  QStringList names;
  for (QAccessibleInterface* child : ChildrenOf(reading)) names << child->text(QAccessible::Name);
  return names;
}

// A window of one panel holding three labels, A, B and C, in that order.
TFormDefinition PanelOfThree(const QStringList& readingOrder) {
  TElementDefinition panel{"TPanel", "Panel", {{"AccessibleOrder", readingOrder}}};
  for (const char* name : {"A", "B", "C"})
    panel.Children.push_back({"TLabel", name, {{"Text", name}}});
  return {{{"Caption", "Panel"}}, {}, {panel}};
}

// A window of three texts, the first two each joined to the next as table columns.
TFormDefinition ThreeColumns(const QStringList& texts) {
  TFormDefinition definition{{{"Caption", "Columns"}}};
  for (int i = 0; i < 3; ++i) {
    TElementDefinition column{"TText", QStringLiteral("Text%1").arg(i), {{"Text", texts[i]}}};
    if (i < 2)
      column.Settings.push_back({"AccessibleNextColumn", Ref(QStringLiteral("Text%1").arg(i + 1))});
    definition.Elements.push_back(column);
  }
  return definition;
}

}  // namespace

class AccessibleElementTests : public QObject {
  Q_OBJECT

 private slots:
  void windowReadsAsAWindowWithItsCaption() {
    TTestForm form(TFormDefinition{{{"Caption", "A window"}}});
    form.Create();
    QCOMPARE(Reading(&form)->role(), QAccessible::Window);
    QCOMPARE(Reading(&form)->text(QAccessible::Name), QStringLiteral("A window"));
  }

  // The children named come first, in the order given; the others follow as created.
  void childrenReadInTheOrderGiven_data() {
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("no order") << QStringList{} << QStringList{"A", "B", "C"};
    QTest::newRow("all named") << QStringList{"C", "A", "B"} << QStringList{"C", "A", "B"};
    QTest::newRow("one named") << QStringList{"C"} << QStringList{"C", "A", "B"};
    QTest::newRow("a name of no child") << QStringList{"X", "B"} << QStringList{"B", "A", "C"};
  }
  void childrenReadInTheOrderGiven() {
    QFETCH(QStringList, order);
    QFETCH(QStringList, read);
    TTestForm form(PanelOfThree(order));
    form.Create();
    QAccessibleInterface* panel = Reading(form.findChild<TPanel*>("Panel"));
    QCOMPARE(panel->role(), QAccessible::Grouping);
    QCOMPARE(ChildNames(panel), read);
    for (int i = 0; i < panel->childCount(); ++i) {
      QCOMPARE(panel->indexOfChild(panel->child(i)), i);
      QCOMPARE(panel->child(i)->parent(), panel);
    }
  }

  // Joined texts read as one table held by the first: a row for each line of the longest,
  // a column for each text, each line without its aligning spaces; the others are left out
  // where the window's children are read.
  void joinedTextsReadAsOneTable_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("even columns") << QStringList{"  a:\n  bb:", "1\n2", "x\ny"}
                                  << QList<QStringList>{{"a:", "1", "x"}, {"bb:", "2", "y"}};
    QTest::newRow("uneven columns")
        << QStringList{"a", "1\n2\n3", ""}
        << QList<QStringList>{{"a", "1", ""}, {"", "2", ""}, {"", "3", ""}};
  }
  void joinedTextsReadAsOneTable() {
    QFETCH(QStringList, texts);
    QFETCH(QList<QStringList>, rows);
    TTestForm form(ThreeColumns(texts));
    form.Create();
    QAccessibleInterface* reading = Reading(form.findChild<TText*>("Text0"));
    QCOMPARE(ChildrenOf(Reading(&form)), QList<QAccessibleInterface*>{reading});
    QCOMPARE(reading->role(), QAccessible::Table);
    QAccessibleTableInterface* table = reading->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), rows.size());
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(reading->childCount(), rows.size() * 3);
    for (int row = 0; row < rows.size(); ++row) {
      for (int column = 0; column < 3; ++column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        QCOMPARE(cell->text(QAccessible::Name), rows[row][column]);
        QCOMPARE(reading->child(row * 3 + column), cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        // The first column's cell heads the row's others.
        const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->rowHeaderCells();
        QCOMPARE(heads, column ? QList{table->cellAt(row, 0)} : QList<QAccessibleInterface*>{});
      }
    }
    QVERIFY(!table->cellAt(rows.size(), 0));
  }

  // A text that is no table's reads as a label: its text, unless it is given a name.
  void aTextAloneReadsAsALabel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    QTest::newRow("no name") << QString() << QStringLiteral("first\nsecond");
    QTest::newRow("a name") << QStringLiteral("Notes") << QStringLiteral("Notes");
  }
  void aTextAloneReadsAsALabel() {
    QFETCH(QString, name);
    QFETCH(QString, read);
    TElementDefinition text{"TText", "Text", {{"Text", "first\nsecond"}}};
    if (!name.isEmpty()) text.Settings.push_back({"AccessibleName", name});
    TTestForm form(TFormDefinition{{}, {}, {text}});
    form.Create();
    QAccessibleInterface* reading = Reading(form.findChild<TText*>("Text"));
    QCOMPARE(reading->role(), QAccessible::StaticText);
    QCOMPARE(reading->text(QAccessible::Name), read);
    QCOMPARE(reading->childCount(), 0);
    QVERIFY(!reading->tableInterface());
  }

  // A label that answers clicks reads as a link, whose press action clicks it once.
  void aLabelThatAnswersClicksIsALink_data() {
    QTest::addColumn<bool>("clickable");
    QTest::newRow("answers clicks") << true;
    QTest::newRow("plain") << false;
  }
  void aLabelThatAnswersClicksIsALink() {
    QFETCH(bool, clickable);
    TElementDefinition label{"TLabel", "Label", {{"Text", "example.org"}, {"HitTest", clickable}}};
    if (clickable) label.Events.push_back({"OnClick", "Clicked"});
    TTestForm form(TFormDefinition{{}, {}, {label}});
    int clicks = 0;
    form.Published().Method("Clicked", [&clicks](TObject*) { ++clicks; });
    form.Create();
    QAccessibleInterface* reading = Reading(form.findChild<TLabel*>("Label"));
    QCOMPARE(reading->role(), clickable ? QAccessible::Link : QAccessible::StaticText);
    QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("example.org"));
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(reading->actionInterface()->actionNames().contains(press), clickable);
    if (!clickable) return;
    QVERIFY(Act(reading, press));
    QTRY_COMPARE(clicks, 1);
    QTest::qWait(50);
    QCOMPARE(clicks, 1);
  }

  // Each paragraph's box lies where its lines are drawn: one under another, as many lines
  // high as it is drawn on, placed as the text is aligned in its box.
  void paragraphBoxesFollowTheDrawnLines_data() {
    QTest::addColumn<QString>("align");
    QTest::newRow("top") << "Leading";
    QTest::newRow("middle") << "Center";
    QTest::newRow("bottom") << "Trailing";
  }
  void paragraphBoxesFollowTheDrawnLines() {
    QFETCH(QString, align);
    TTestForm form(
        TFormDefinition{{},
                        {},
                        {{"TText",
                          "Text",
                          {{"Width", 120.0f},
                           {"Height", 200.0f},
                           {"TextSettings.WordWrap", true},
                           {"TextSettings.VertAlign", align},
                           {"Text", "one\nwords enough to wrap in a narrow box\nlast"}}}}});
    form.Create();
    const TText& text = *form.findChild<TText*>("Text");
    const qreal line = QFontMetricsF(text.font()).lineSpacing();
    const qreal drawn = line * text.Lines().size();
    const qreal top = align == "Leading" ? 0 : align == "Center" ? (200 - drawn) / 2 : 200 - drawn;
    QCOMPARE(text.ParagraphBox(0), QRectF(0, top, 120, line));
    QCOMPARE(text.ParagraphBox(1).top(), top + line);
    QVERIFY(text.ParagraphBox(1).height() >= 2 * line);
    QCOMPARE(text.ParagraphBox(2), QRectF(0, top + drawn - line, 120, line));
    QVERIFY(text.ParagraphBox(3).isNull());
  }

  // An element with a context menu says so, and offers the action that opens it.
  void aContextMenuIsOffered_data() {
    QTest::addColumn<bool>("withMenu");
    QTest::newRow("with a context menu") << true;
    QTest::newRow("without") << false;
  }
  void aContextMenuIsOffered() {
    QFETCH(bool, withMenu);
    TElementDefinition panel{"TPanel", "Panel"};
    if (withMenu) panel.Settings.push_back({"PopupMenu", Ref("Menu")});
    TTestForm form(TFormDefinition{{}, {}, {panel, {"TPopupMenu", "Menu"}}});
    form.Create();
    QAccessibleInterface* reading = Reading(form.findChild<TPanel*>("Panel"));
    QCOMPARE(reading->state().hasPopup, withMenu);
    QCOMPARE(reading->actionInterface()->actionNames().contains(
                 QAccessibleActionInterface::showMenuAction()),
             withMenu);
  }
};

HELIORA_TEST_CLASS(AccessibleElementTests)

#include "AccessibleElementTests.moc"
