/*
 * Checks one main window, made without being shown, against literal values for its first state,
 * layout, scene tree, menu and components, and calls its resize and button handlers directly.
 * Every test works on that same window through the global Form2, and Qt Test runs the slots in the
 * order they are declared. The two creation tests therefore come first, while nothing has been
 * clicked or resized; later tests leave another body selected or another view size behind. A new
 * test that needs the first state belongs beside them, or must set up its own.
 */
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QTest>
#include <optional>

#include "ProgramWindows.h"
#include "TablePlacement.h"
#include "TestRegistry.h"
#include "anim/AnimationClock.h"
#include "anim/FloatAnimation.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/Sphere.h"
#include "ui/application/Components.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/picture/ImageList.h"
#include "ui/view/Viewport3D.h"

// The main window as its definition and creation handler leave it, and its resize and
// button handlers.
class MainWindowTests : public QObject {
  Q_OBJECT

  // Created, not shown, with the animation clock's time standing still.
  std::optional<TProgramWindows> FWindows;

 private slots:
  // Runs once for the class, not before each test or data row, so changes to the window carry over
  // from one to the next.
  void initTestCase() { FWindows.emplace(TProgramWindows::TShow::Nothing); }
  void cleanupTestCase() { FWindows.reset(); }

  // Has to run before any test that selects a body: it expects Earth, body 0, without selecting
  // it.
  void creationHandlerPreparesTheFirstState() {
    QVERIFY(!MouseIsDown);
    QVERIFY(!Form2->Text1->Visible());
    QVERIFY(!Form2->Text2->Visible());
    QVERIFY(Form2->Label1->Visible());
    QCOMPARE(Form2->Text1->Text(), FieldLabelText());
    // The value texts of all bodies are ready after creation, not just that of the body shown.
    for (int body = 0; body < BodyCount; ++body) QCOMPARE(BodyInfo[body], BodyValueText(body));
    QCOMPARE(TextureSize.Width, 2048);
    QCOMPARE(TextureSize.Height, 1024);
    QCOMPARE(Form2->Label1->Text(), QString("Earth"));
    // The table is filled although both its columns are still hidden, so showing it later needs no
    // new selection.
    QCOMPARE(Form2->Text2->Text(), BodyValueText(0));
  }

  // Time stands still: the camera waits at -38 with its approach to -15 over 3 seconds
  // running, and the spin runs from the globe's angle 0 to -360.
  void creationHandlerStartsBothAnimations() {
    QCOMPARE(Form2->Camera1->Position.Z(), -38.0f);
    const auto& running = TAnimationClock::Default().RunningAnimations();
    // QCOMPARE leaves the test on a mismatch, so the two elements read next are known to exist.
    QCOMPARE(running.size(), size_t(2));
    // The approach is found by elimination: of the two running animations it is the one that is
    // not FloatAnimation1, whichever comes first in the list.
    const TFloatAnimation* approach =
        running[0] == Form2->FloatAnimation1 ? running[1] : running[0];
    QCOMPARE(approach->Parent(), static_cast<TFmxObject*>(Form2->Camera1));
    QCOMPARE(approach->PropertyName, QString("position.z"));
    QCOMPARE(approach->StopValue, -15.0f);
    QCOMPARE(approach->Duration, 3.0f);
    QVERIFY(Form2->FloatAnimation1->Enabled());
    QVERIFY(Form2->FloatAnimation1->StartFromCurrent);
    QCOMPARE(Form2->FloatAnimation1->StartValue, 0.0f);
    QCOMPARE(Form2->FloatAnimation1->StopValue, -360.0f);
  }

  // The view's width alone places the table, whatever the window's: the columns mirror
  // each other about the view's centre line, half pixels of odd widths kept, and a view
  // narrower than the table is not clamped.
  void resizeHandlerPlacesTheTable_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("first size") << 1044;
    QTest::newRow("full HD screen") << 1920;
    QTest::newRow("odd width keeps the fraction") << 1045;
    QTest::newRow("narrow, not clamped") << 400;
    QTest::newRow("no width") << 0;
  }
  // The view is resized by hand and the handler called directly, with the window's own size left
  // alone. At a width of 1045 the centre line lies at 522.5, the half pixel that must survive. The
  // last row leaves the view with no width; no later test compares the table's horizontal place.
  void resizeHandlerPlacesTheTable() {
    QFETCH(int, width);
    Form2->Viewport3D1->resize(width, 829);
    Form2->FormResize(Form2);
    VerifyTablePlaced();
  }

  // Bodies count from 0 and buttons from 1, so body 0, Earth, belongs to Button1.
  void buttonsShowTheirBodies_data() {
    QTest::addColumn<int>("body");
    for (int body = 0; body < BodyCount; ++body) {
      QTest::addRow("Button%d", body + 1) << body;
    }
  }
  void buttonsShowTheirBodies() {
    QFETCH(int, body);
    auto* button = Form2->findChild<TButton*>(QString("Button%1").arg(body + 1));
    QVERIFY(button);
    QCOMPARE(button->Text(), BodyName(body));
    // Another body is selected first so that the click has something to change. Without this the
    // Button1 row would pass even if its click did nothing, since Earth is already shown.
    SelectBody(body == 0 ? 1 : 0);
    button->click();
    QCOMPARE(Form2->Label1->Text(), BodyName(body));
    QCOMPARE(Form2->Text2->Text(), BodyValueText(body));
  }

  void buttonsSitInTwoColumns_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("geometry");
    // Listed as seen on the panel, left to right and top to bottom, which is not the order of the
    // numbers: Button11 is at the top left. Columns start at 32 and 144, and rows are 40 apart,
    // from 24 to 264.
    const std::pair<int, QRect> places[] = {
        {11, {32, 24, 80, 26}},   {7, {144, 24, 80, 26}},   {4, {32, 64, 80, 26}},
        {5, {144, 64, 80, 26}},   {8, {32, 104, 80, 26}},   {9, {144, 104, 80, 26}},
        {1, {32, 144, 80, 26}},   {10, {144, 144, 80, 26}}, {2, {32, 184, 80, 26}},
        {12, {144, 184, 80, 26}}, {3, {32, 224, 80, 26}},   {13, {144, 224, 80, 26}},
        {6, {32, 264, 80, 26}},   {14, {144, 264, 80, 26}}};
    for (const auto& [number, geometry] : places) {
      QTest::addRow("Button%d", number) << number << geometry;
    }
  }
  void buttonsSitInTwoColumns() {
    QFETCH(int, number);
    QFETCH(QRect, geometry);
    auto* button = Form2->findChild<TButton*>(QString("Button%1").arg(number));
    // The geometry below is relative to the parent, so it means a place on the panel only if this
    // holds.
    QCOMPARE(button->parentWidget(), Form2->Panel1);
    QCOMPARE(button->geometry(), geometry);
    // QFont gives -1 here for a font sized in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(button->font().pixelSize(), 14);
  }

  // Camera and light both hang on Dummy1 and not on the globe, so turning the dummy carries them
  // together, while the spin and the disk belong to Sphere1. The casts give both sides of each
  // comparison one pointer type.
  void sceneTreeFollowsTheDefinition() {
    QCOMPARE(Form2->Sphere1->Parent(), static_cast<TFmxObject*>(&Form2->Viewport3D1->Scene()));
    QCOMPARE(Form2->FloatAnimation1->Parent(), static_cast<TFmxObject*>(Form2->Sphere1));
    QCOMPARE(Form2->Disk1->Parent(), static_cast<TFmxObject*>(Form2->Sphere1));
    QCOMPARE(Form2->Camera1->Parent(), static_cast<TFmxObject*>(Form2->Dummy1));
    QCOMPARE(Form2->Light1->Parent(), static_cast<TFmxObject*>(Form2->Dummy1));
    QCOMPARE(Form2->Viewport3D1->Camera(), Form2->Camera1);
    QCOMPARE(Form2->Camera1->Target(), static_cast<TControl3D*>(Form2->Sphere1));
    QCOMPARE(Form2->Sphere1->MaterialSource(), Form2->LightMaterialSource1);
    QCOMPARE(Form2->Sphere1->Scale.Vector(), QVector3D(10, 10, 10));
    QCOMPARE(Form2->Sphere1->SubdivisionsAxes(), 50);
    QCOMPARE(Form2->Disk1->Scale.Vector(), QVector3D(2.2f, 2.2f, 2.2f));
    QCOMPARE(Form2->Disk1->SubdivisionsCap(), 30);
    QVERIFY(Form2->Disk1->TwoSide && !Form2->Sphere1->TwoSide);
    QCOMPARE(Form2->LightMaterialSource1->Diffuse, 0xFFA4A4A4u);
    QCOMPARE(Form2->LightMaterialSource1->Ambient, 0xFF585858u);
    // The ring pictures are given, but not decoded while the window is made.
    for (const TMaterialSource* ring :
         {Form2->TextureMaterialSource1, Form2->TextureMaterialSource2}) {
      QCOMPARE(ring->Texture().Size(), QSize(4096, 4096));
      // Asked after Size(), so it also fails if merely reading the size decodes the picture.
      QVERIFY(!ring->Texture().IsDecoded());
    }
    QCOMPARE(Form2->Light1->Position.Vector(), QVector3D(0, 0, -30));
    QCOMPARE(Form2->Camera1->AngleOfView(), 45.0f);
  }

  void overlaysFollowTheDefinition() {
    QCOMPARE(Form2->Label1->parentWidget(), Form2->Viewport3D1);
    QVERIFY(!Form2->Label1->HitTest() && !Form2->Text1->HitTest() && !Form2->Text2->HitTest());
    QCOMPARE(Form2->Label1->TextSettings().Size, 22.0f);
    QCOMPARE(Form2->Label1->TextSettings().FontColor, 0xFFBABABAu);
    QCOMPARE(Form2->Text1->TextSettings().HorzAlign, TTextAlign::Trailing);
    QCOMPARE(Form2->Text2->TextSettings().HorzAlign, TTextAlign::Leading);
    QCOMPARE(Form2->Text1->PopupMenu(), Form2->PopupMenu1);
    QCOMPARE(Form2->Panel1->Opacity(), 0.8f);
    QCOMPARE(Form2->Panel1->StyleLookup(), QString("Panel1Style1"));
    QCOMPARE(Form2->Panel1->TabOrder(), 2);
    // Siblings in the order given: the view, the panel above it, the table on top.
    const QList<QWidget*> layers = Form2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps sibling widgets in stacking order, lowest first, so this list is the layering
    // itself. Label1 is absent because it is a child of the view.
    QCOMPARE(layers,
             (QList<QWidget*>{Form2->Viewport3D1, Form2->Panel1, Form2->Text1, Form2->Text2}));
  }

  // Each column shows its eleven rows whole, whatever the font: a font taller than the one
  // the 300-pixel box was made for grows the box downwards, and one that fits leaves it be.
  void tableShowsItsRowsWhateverTheFont_data() {
    QTest::addColumn<float>("size");
    QTest::addColumn<int>("body");
    QTest::newRow("the designed font, Earth") << 18.0f << 0;
    QTest::newRow("a third larger, Earth") << 24.0f << 0;
    QTest::newRow("half as large again, Saturn") << 27.0f << 5;
    QTest::newRow("twice as large, Europa") << 36.0f << 13;
  }
  void tableShowsItsRowsWhateverTheFont() {
    QFETCH(float, size);
    QFETCH(int, body);
    // A failed check returns from the test at once, so the guard, set before the first change, is
    // what brings back size 18 and Earth for the following rows and tests.
    const auto restore = qScopeGuard([] {
      for (TText* column : {Form2->Text1, Form2->Text2}) {
        TTextSettings settings = column->TextSettings();
        settings.Size = 18;
        column->SetTextSettings(settings);
      }
      SelectBody(0);
    });
    SelectBody(body);
    for (TText* column : {Form2->Text1, Form2->Text2}) {
      // This is a copy: the new size reaches the column only through SetTextSettings.
      TTextSettings settings = column->TextSettings();
      settings.Size = size;
      column->SetTextSettings(settings);
      const QRectF box(column->rect());
      // Paragraphs count from 0, so 10 is the eleventh and last row; if it fits, the box is tall
      // enough.
      const QRectF lastRow = column->ParagraphBox(10);
      QVERIFY(!lastRow.isEmpty());
      QVERIFY2(box.contains(lastRow), qPrintable(QStringLiteral("%1: row 11 ends at %2 of %3")
                                                     .arg(column->objectName())
                                                     .arg(lastRow.bottom())
                                                     .arg(box.height())));
      // With eleven lines the limit is a spacing of about 27.2 pixels: 11 x 27.2 is 299.2 and
      // fits, 11 x 27.3 is 300.3 and does not. Spacing is measured because it depends on the font
      // installed. Above the limit no exact height is required, only that the last row is inside.
      if (QFontMetricsF(column->font()).lineSpacing() * column->Lines().size() <= 300) {
        QCOMPARE(column->geometry().size(), QSize(200, 300));
      }
      QCOMPARE(column->Width(), 200.0f);
      QCOMPARE(column->Position.Y(), 40.0f);
    }
  }

  // Expects the marks as created, so no earlier test in this class may run a menu command.
  void componentsFollowTheDefinition() {
    QStringList texts;
    QList<bool> marks;
    for (TMenuItem* item : Form2->PopupMenu1->Items()) {
      texts << item->Text();
      marks << item->IsChecked();
      QVERIFY(!item->AutoCheck);
    }
    QCOMPARE(texts, QStringList({"Auto-rotate", "Show names", "Show info", "Full screen",
                                 "Screenshot", "About", "Exit"}));
    QCOMPARE(marks, QList<bool>({true, true, false, true, false, false, false}));
    QCOMPARE(Form2->SaveDialog1->Filter, QString("jpg|*.jpg|bmp|*.bmp"));
    QCOMPARE(Form2->SaveDialog1->DefaultExt, QString("jpg"));
    QCOMPARE(Form2->GestureManager1->Sensitivity, 80);
    QCOMPARE(Form2->StyleBook, Form2->StyleBook1);
    QCOMPARE(Form2->StyleBook1->Styles.size(), size_t(3));
    // The same name as Panel1's StyleLookup; the two have to be changed together.
    QCOMPARE(Form2->StyleBook1->Styles[1].StyleNames.first(), QString("Panel1Style1"));
    QCOMPARE(Form2->ImageList1->Count(), 14);
  }
};

HELIORA_TEST_CLASS(MainWindowTests)

#include "MainWindowTests.moc"
