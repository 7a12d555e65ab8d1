/*
 * Checks the controls by what Qt then reports or paints: geometry, the widget under a point, focus
 * order, grabbed pixels, font and palette. Simple cases set up a control directly. Those that need
 * a described form pass nested element definitions to TTestForm and call Create() to build the
 * controls from them. Every test makes its own widgets, so none relies on another having run. A
 * slot ending in _data supplies the rows for the slot of the same name, which reads them by column
 * name with QFETCH.
 */
#include <QApplication>
#include <QTest>

#include "FocusChain.h"
#include "TestForm.h"
#include "TestRegistry.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"

namespace {

TElementDefinition Button(const QString& name, QPointF at, int tabOrder) {
  return {"TButton",
          name,
          {{"Position", at}, {"Width", 80.0f}, {"Height", 26.0f}, {"TabOrder", tabOrder}},
          {}};
}

}  // namespace

class ControlTests : public QObject {
  Q_OBJECT

 private slots:
  // In the last row the left edge 0.25 rounds to 0, so the width is 11 - 0 = 11, while the top
  // 0.75 rounds to 1, so the height is 11 - 1 = 10, though both sizes are 10.5.
  void positionKeepsItsFloats_data() {
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("whole pixels") << QRectF(40, 40, 257, 314) << QRect(40, 40, 257, 314);
    QTest::newRow("half pixel") << QRectF(315.5, 40, 200, 300) << QRect(316, 40, 200, 300);
    QTest::newRow("left of the parent") << QRectF(-7, 40, 200, 300) << QRect(-7, 40, 200, 300);
    // Edges round, so the size follows them: right 10.75 -> 11, bottom 11.25 -> 11.
    QTest::newRow("quarters") << QRectF(0.25, 0.75, 10.5, 10.5) << QRect(0, 1, 11, 10);
  }
  void positionKeepsItsFloats() {
    QFETCH(QRectF, bounds);
    QFETCH(QRect, geometry);
    // Declared before the control so that it is destroyed after it; a parent that went first would
    // delete a child that lives on the stack.
    QWidget parent;
    TText text(&parent);
    text.SetWidth(static_cast<float>(bounds.width()));
    text.SetHeight(static_cast<float>(bounds.height()));
    // The rounded size depends on the position, so moving the control after sizing it must update
    // its width and height too.
    text.Position.SetX(static_cast<float>(bounds.x()));
    text.Position.SetY(static_cast<float>(bounds.y()));
    // Position gives back the float it was set to, not the widget's pixel: 315.5 stays 315.5 while
    // the geometry starts at 316.
    QCOMPARE(text.Position.X(), static_cast<float>(bounds.x()));
    QCOMPARE(text.Position.Y(), static_cast<float>(bounds.y()));
    QCOMPARE(text.geometry(), geometry);
  }

  void hitTestOffLetsPointerInputThrough_data() {
    QTest::addColumn<bool>("hitTest");
    QTest::newRow("off: the button beneath") << false;
    QTest::newRow("on: the label") << true;
  }
  void hitTestOffLetsPointerInputThrough() {
    QFETCH(bool, hitTest);
    QWidget parent;
    parent.resize(200, 100);
    TButton button(&parent);
    button.SetWidth(200);
    button.SetHeight(100);
    // Made after the button and just as large, so it lies on top and hides the button from every
    // point, including the one asked for.
    TLabel label(&parent);
    label.SetWidth(200);
    label.SetHeight(100);
    label.SetHitTest(hitTest);
    QWidget* expected = hitTest ? static_cast<QWidget*>(&label) : &button;
    QCOMPARE(parent.childAt(100, 50), expected);
  }

  // Created A, B, C with tab orders 2, 0, 1 (and D without one, inside a panel that
  // comes first): the Tab key visits B, C, A, then D.
  void focusFollowsAscendingTabOrder() {
    // D has -1 and sits in the panel listed first, so both plain numeric order (-1, 0, 1, 2) and
    // the order of the list would wrongly begin with D.
    TTestForm form({{{"ClientWidth", 300}, {"ClientHeight", 100}},
                    {},
                    {{"TPanel", "Box", {}, {}, {Button("D", {0, 0}, -1)}},
                     Button("A", {0, 0}, 2),
                     Button("B", {100, 0}, 0),
                     Button("C", {200, 0}, 1)}});
    form.Create();
    QCOMPARE(FocusChain(form), QStringList({"B", "C", "A", "D"}));
  }

  // A white panel with a white child panel at opacity 0.5 over a black window. Each is
  // drawn at its absolute opacity (its own times its parents'): the outer panel shows
  // 255 x 0.5 = 127.5, the inner one adds 0.5 of white over that, 191.25. Tolerance 2 for
  // the rounding of the 8-bit compositions.
  void opacityCoversTheElementWithItsChildren() {
    TTestForm form({{{"ClientWidth", 100}, {"ClientHeight", 100}}, {}, {}});
    form.setPalette(QPalette(Qt::black));
    form.setAutoFillBackground(true);
    TPanel outer(&form);
    outer.setPalette(QPalette(Qt::white));
    outer.SetWidth(100);
    outer.SetHeight(100);
    TPanel inner(&outer);
    inner.setPalette(QPalette(Qt::white));
    // Covers pixels 50 to 89 each way, so of the two sampled points (70, 70) lies in the inner
    // panel and (25, 25) in the outer one alone.
    inner.Position.SetPoint({50, 50});
    inner.SetWidth(40);
    inner.SetHeight(40);
    // Set on the outer panel only. Were both panels blended as one picture, the two points would
    // show the same 127.5.
    outer.SetOpacity(0.5f);
    const QImage picture = form.grab().toImage();
    for (auto [at, grey] : {std::pair{QPoint(25, 25), 127.5}, std::pair{QPoint(70, 70), 191.25}}) {
      const int shown = qGray(picture.pixel(at));
      QVERIFY2(qAbs(shown - grey) <= 2, qPrintable(QString::number(shown)));
    }
  }

  void ownTextSettingsOverrideTheStyle_data() {
    QTest::addColumn<QStringList>("styled");
    QTest::addColumn<bool>("ownSize");
    QTest::addColumn<bool>("ownColour");
    QTest::newRow("family from the style") << QStringList{"Family"} << true << true;
    QTest::newRow("size and colour from the style")
        << QStringList{"Size", "FontColor"} << false << false;
  }
  void ownTextSettingsOverrideTheStyle() {
    QFETCH(QStringList, styled);
    QFETCH(bool, ownSize);
    QFETCH(bool, ownColour);
    TTestForm form({{},
                    {},
                    {{"TLabel",
                      "Caption",
                      {{"TextSettings.Font.Size", 37.0f},
                       {"TextSettings.FontColor", 0xFFBABABAu},
                       {"StyledSettings", styled}}}}});
    TLabel* caption = nullptr;
    // The pointer is tied to the element's name before Create(), which fills it in; it is null
    // until then.
    form.Published().Field("Caption", caption);
    form.Create();
    const QFont styleFont = QApplication::font(caption);
    // A false row shows only that the style's size won over 37, so 37 must differ from the size
    // the style gives. The same holds for the colour below.
    QCOMPARE(caption->font().pixelSize() == 37, ownSize);
    // Holds in both rows, because the definition gives no family of its own even where Family is
    // not styled.
    QCOMPARE(caption->font().family(), styleFont.family());
    const QColor shown = caption->palette().color(QPalette::WindowText);
    QCOMPARE(shown == QColor(0xBA, 0xBA, 0xBA), ownColour);
  }

  void textBreaksAtLineFeedsAndWrapsWords_data() {
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("lines");
    QTest::newRow("line feeds only") << false << 2;
    QTest::newRow("and at words") << true << 4;
  }
  void textBreaksAtLineFeedsAndWrapsWords() {
    QFETCH(bool, wordWrap);
    QFETCH(int, lines);
    TText text;
    TTextSettings settings = text.TextSettings();
    settings.WordWrap = wordWrap;
    settings.Size = 20;
    text.SetTextSettings(settings);
    // Measured after the settings are applied, since the word's width depends on the font size.
    // One word fits in 1.5 widths and two do not, so wrapping gives three lines before the line
    // feed and one after it.
    const int wordWidth = QFontMetrics(text.font()).horizontalAdvance("wwww");
    text.SetWidth(wordWidth * 1.5f);
    text.SetText("wwww wwww wwww\nw");
    QCOMPARE(text.Lines().size(), lines);
    for (const QString& line : text.Lines()) QVERIFY(!line.endsWith(' '));
  }
};

HELIORA_TEST_CLASS(ControlTests)

#include "ControlTests.moc"
