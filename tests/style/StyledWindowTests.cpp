#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <optional>

#include "PixelChecks.h"
#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/style/ButtonLook.h"
#include "ui/style/StyleBook.h"
#include "ui/style/StyleRectangle.h"
#include "ui/style/SystemLook.h"
#include "ui/view/Viewport3D.h"

namespace {

const QRgb kPanelFill = 0xFF323263;
const QRgb kWindows8ButtonFace = 0xFFE5E5E5;
constexpr double kPanelOpacity = 0.8;
const TSimulatedSystem kWindows81{{"Windows", 6, 3}, "windows"};
const TSimulatedSystem kWindows10{{"Windows", 10, 0}, "windows"};

// Points of Panel1, relative to it, that no button covers and that lie clear of the
// rounded corners.
const QPointF kBarePanelPoints[] = {{10, 10}, {128, 150}, {248, 300}, {20, 290}};

}  // namespace

// The main window drawn with the Windows 8 Desktop entry in force, under a platform
// default look whose captions are red and bold italic: what the style set and the
// elements' own text settings give must win where they say so.
class StyledWindowTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;
  QPalette FSavedPalette;
  QFont FSavedFont;

  // The window as drawn, and the view alone beneath the overlays, both in device pixels.
  QImage Window() const { return Form2->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage View() const {
    QImage view = Form2->Viewport3D1->GrabFrame().convertToFormat(QImage::Format_RGB32);
    view.setDevicePixelRatio(Form2->Viewport3D1->devicePixelRatioF());
    return view;
  }
  static QPointF OnPanel(QPointF at) { return Form2->Panel1->pos() + at; }

  void BuildAndShow(const TSimulatedSystem& system) {
    FWindows.reset();
    SimulateSystem(system);
    FWindows.emplace();
  }

 private slots:
  void initTestCase() {
    FSavedPalette = QApplication::palette();
    FSavedFont = QApplication::font();
    QPalette red = FSavedPalette;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      red.setColor(role, Qt::red);
    }
    QApplication::setPalette(red);
    QFont heavy = FSavedFont;
    heavy.setBold(true);
    heavy.setItalic(true);
    QApplication::setFont(heavy);
    BuildAndShow(kWindows81);
  }
  void cleanupTestCase() {
    FWindows.reset();
    SimulateSystem(std::nullopt);
    QApplication::setPalette(FSavedPalette);
    QApplication::setFont(FSavedFont);
  }

  void windows8EntryGivesPanelAndButtonsTheirLooks() {
    QCOMPARE(Form2->StyleBook1->StyleIndex(), 1);
    auto* look = qobject_cast<TStyleRectangle*>(Form2->Panel1->StyleObject());
    QVERIFY(look);
    QCOMPARE(look->Fill().rgba(), kPanelFill);
    QCOMPARE(look->XRadius(), 8.0);
    QCOMPARE(look->YRadius(), 8.0);
    // The first child, beneath the buttons, over the whole 257 x 314 panel, not hit.
    QCOMPARE(Form2->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(),
             static_cast<QWidget*>(look));
    QCOMPARE(look->geometry(), QRect(0, 0, 257, 314));
    QVERIFY(look->isVisible());
    QVERIFY(look->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (TButton* button : Form2->Panel1->findChildren<TButton*>()) {
      QVERIFY2(qobject_cast<TButtonLook*>(button->StyleObject()), qPrintable(button->Text()));
      QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    // Neither set holds a label look: the name caption keeps the platform default look.
    QVERIFY(!Form2->Label1->StyleObject());
  }

  // Source-over of FF323263 at 0.8 on the view. Tolerance 2: two 8-bit roundings, the
  // painter's opacity and the composition.
  void panelFillLiesOverTheViewAtItsOpacity() {
    const QImage window = Window();
    const QImage view = View();
    for (QPointF at : kBarePanelPoints) {
      const QRgb under = PixelAt(view, OnPanel(at));
      const QRgb expected = Blend(kPanelFill, kPanelOpacity, under);
      const QRgb shown = PixelAt(window, OnPanel(at));
      QVERIFY2(Near(shown, expected, 2),
               qPrintable(Describe(shown) + " instead of " + Describe(expected)));
    }
  }

  // Outside the radius of 8 the panel draws nothing: the view shows as it is.
  void viewShowsAtThePanelCorners() {
    const QImage window = Window();
    const QImage view = View();
    const double inset = 1 / window.devicePixelRatio();
    for (QPointF at : {QPointF(0, 0), QPointF(256, 0), QPointF(0, 313), QPointF(256, 313)}) {
      const QPointF corner = OnPanel(at + QPointF(at.x() ? inset : 0, at.y() ? inset : 0));
      QCOMPARE(Describe(PixelAt(window, corner)), Describe(PixelAt(view, corner)));
    }
  }

  // The button face at 0.8 over the panel at 0.8 over the view: the panel shows through
  // the button, so the two were not first combined into one layer. Tolerance 3: three
  // 8-bit roundings.
  // Mars's button: Earth's has the focus, which the face shows.
  void buttonFaceLiesOverThePanel() {
    TButton* mars = Form2->Button2;
    QVERIFY(!mars->hasFocus() && !mars->underMouse() && !mars->isDown());
    const QImage window = Window();
    const QImage view = View();
    const QPointF at = mars->mapTo(Form2, QPointF(4, 4));
    const QRgb panel = Blend(kPanelFill, kPanelOpacity, PixelAt(view, at));
    const QRgb expected = Blend(kWindows8ButtonFace, kPanelOpacity, panel);
    QVERIFY2(Near(PixelAt(window, at), expected, 3),
             qPrintable(Describe(PixelAt(window, at)) + " instead of " + Describe(expected)));
  }

  // A black caption at 0.8 darkens the face beneath it by the same share in every
  // channel: share = 0.8 x coverage. A red caption would leave the red channel alone.
  // The darkest pixel must be mostly covered; shares agree within 0.06 (one 8-bit step
  // of a face channel near 190 is 0.007, a few roundings stay below 0.06).
  void buttonCaptionIsBlack() {
    TButton* earth = Form2->Button1;
    const QImage window = Window();
    const QImage view = View();
    double darkest = 0;
    double spread = 0;
    for (int y = 6; y < 20; ++y) {
      for (int x = 6; x < 74; ++x) {
        const QPointF at = earth->mapTo(Form2, QPointF(x + 0.5, y + 0.5));
        const QRgb face = Blend(kWindows8ButtonFace, kPanelOpacity,
                                Blend(kPanelFill, kPanelOpacity, PixelAt(view, at)));
        const QRgb shown = PixelAt(window, at);
        const double r = 1 - double(qRed(shown)) / qRed(face);
        const double g = 1 - double(qGreen(shown)) / qGreen(face);
        const double b = 1 - double(qBlue(shown)) / qBlue(face);
        if (g > darkest) {
          darkest = g;
          spread = std::max({std::abs(r - g), std::abs(b - g)});
        }
      }
    }
    QVERIFY2(darkest > 0.5 && darkest < 0.83, qPrintable(QString::number(darkest)));
    QVERIFY2(spread < 0.06, qPrintable(QString::number(spread)));
  }

  // Only the family comes from the style: size 22, regular, FFBABABA.
  void mainCaptionKeepsItsOwnColourAndWeight() {
    TLabel* caption = Form2->Label1;
    QCOMPARE(caption->font().weight(), QFont::Normal);
    QVERIFY(!caption->font().italic());
    QCOMPARE(caption->font().pixelSize(), 22);
    QCOMPARE(caption->font().family(), QApplication::font().family());
    // Rendered without the window background, so only the caption's own glyphs are opaque.
    QImage picture(caption->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    caption->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (qAlpha(pixel) < 255) continue;
        ++opaque;
        QCOMPARE(Describe(pixel), QString("FFBABABA"));
      }
    }
    QVERIFY2(opaque > 10, qPrintable(QString::number(opaque)));
  }

  // "Default" names no installed face, so a substitute draws the table.
  void tableFamilyDefaultFallsBackToASubstitute() {
    QCOMPARE(Form2->Text1->font().family(), QString("Default"));
    QVERIFY(!QFontDatabase::hasFamily("Default"));
    const QString face = QFontInfo(Form2->Text1->font()).family();
    QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face));
    QCOMPARE(Form2->Text1->font().pixelSize(), 18);
  }

  // The About window has no style book: Windows 8.1 and Windows 10 draw it alike.
  void aboutWindowLooksTheSameWhateverEntry() {
    QVERIFY(!Form1->StyleBook);
    const QImage underWindows8 = Form1->grab().toImage();
    BuildAndShow(kWindows10);
    QCOMPARE(Form2->StyleBook1->StyleIndex(), 0);
    QVERIFY(!Form2->Panel1->StyleObject());
    QCOMPARE(Form1->grab().toImage(), underWindows8);
  }
};

HELIORA_TEST_CLASS(StyledWindowTests)

#include "StyledWindowTests.moc"
