#include <QScreen>
#include <QTest>

#include "TestForm.h"
#include "TestRegistry.h"
#include "scene/Disk.h"
#include "scene/MaterialSource.h"
#include "ui/application/ScreenFit.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/view/Viewport3D.h"

namespace {

// A window with a panel over its client area and a caption along the panel's top; its
// resize handler records the widths it sees.
struct TAlignedWindow {
  TTestForm Form{{{{"ClientWidth", 300}, {"ClientHeight", 200}, {"Position", "ScreenCenter"}},
                  {{"OnResize", "Resized"}},
                  {{"TPanel",
                    "Client",
                    {{"Align", "Client"}},
                    {},
                    {{"TLabel", "Caption", {{"Align", "Top"}, {"Height", 40.0f}}}}}}}};
  TPanel* Client = nullptr;
  TLabel* Caption = nullptr;
  QList<int> FormWidths, ClientWidths, CaptionWidths;

  TAlignedWindow() {
    Form.Published().Field("Client", Client);
    Form.Published().Field("Caption", Caption);
    Form.Published().Method("Resized", [this](TObject*) {
      FormWidths << Form.ClientWidth();
      ClientWidths << Client->width();
      CaptionWidths << Caption->width();
    });
    Form.Create();
  }
};

}  // namespace

class FormTests : public QObject {
  Q_OBJECT

 private slots:
  // A window's frame kept on the screen's available area: left where it lies wholly on it,
  // else (and always when centred) centred on it, shrunk to the largest size of its shape
  // that fits where the frame would not.
  void frameFitsTheArea_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QRect>("fitted");
    const QRect fullHd(0, 0, 1920, 1080);
    // A 1920 x 1080 screen at 150 %.
    const QRect scaled(0, 0, 1280, 720);
    QTest::newRow("fits where it is")
        << QRect(100, 50, 1044, 829) << fullHd << false << QRect(100, 50, 1044, 829);
    QTest::newRow("fits, centred")
        << QRect(100, 50, 1044, 829) << fullHd << true << QRect(438, 133, 1044, 829);
    QTest::newRow("fits in size, title bar above the screen")
        << QRect(438, 10, 1044, 829) << fullHd << false << QRect(438, 133, 1044, 829);
    // 695 high leaves 875.25 wide.
    QTest::newRow("taller than the screen")
        << QRect(118, -54, 1044, 829) << scaled << false << QRect(202, 20, 875, 695);
    QTest::newRow("wider than the screen")
        << QRect(0, 0, 2000, 500) << scaled << false << QRect(1, 208, 1278, 319);
  }
  void frameFitsTheArea() {
    QFETCH(QRect, client);
    QFETCH(QRect, area);
    QFETCH(bool, centre);
    QFETCH(QRect, fitted);
    QCOMPARE(FitOnArea(client, QMargins(1, 20, 1, 5), area, centre), fitted);
  }

  void resizeHandlerRunsOnceAtCreation() {
    TAlignedWindow window;
    QCOMPARE(window.FormWidths, QList<int>{300});
    QCOMPARE(window.ClientWidths, QList<int>{300});
    QCOMPARE(window.Caption->geometry(), QRect(0, 0, 300, 40));
  }

  void resizeHandlerSeesAlignedChildrenLaidOut() {
    TAlignedWindow window;
    QVERIFY(ShowAndExpose(window.Form));
    window.Form.resize(500, 400);
    QTRY_COMPARE(window.FormWidths.last(), 500);
    QCOMPARE(window.ClientWidths.last(), 500);
    QCOMPARE(window.CaptionWidths.last(), 500);
    QCOMPARE(window.Client->Height(), 400.0f);
  }

  void showingAtTheSameSizeRunsNoHandler() {
    TAlignedWindow window;
    QVERIFY(ShowAndExpose(window.Form));
    QTest::qWait(100);
    QCOMPARE(window.FormWidths, QList<int>{300});
  }

  void screenCentreIsTheFirstPlace() {
    TAlignedWindow window;
    QVERIFY(ShowAndExpose(window.Form));
    const QPoint screenCentre = window.Form.screen()->availableGeometry().center();
    // The frame's title bar, unknown before showing, moves the client area down a little.
    const QPoint offset = window.Form.geometry().center() - screenCentre;
    QVERIFY2(qAbs(offset.x()) <= 8 && offset.y() >= 0 && offset.y() <= 40,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
  }

  void fullScreenCoversTheScreenAndComesBack() {
    TAlignedWindow window;
    QVERIFY(ShowAndExpose(window.Form));
    const QRect normal = window.Form.geometry();
    const QRect screen = window.Form.screen()->geometry();
    window.Form.SetFullScreen(true);
    QTRY_COMPARE(window.Form.geometry(), screen);
    QCOMPARE(window.FormWidths.last(), screen.width());
    QCOMPARE(window.CaptionWidths.last(), screen.width());
    window.Form.SetFullScreen(false);
    QTRY_COMPARE(window.Form.geometry(), normal);
    QCOMPARE(window.FormWidths.last(), normal.width());
  }

  void fullScreenBeforeShowingAppliesOnShow() {
    TAlignedWindow window;
    window.Form.SetFullScreen(true);
    QVERIFY(!window.Form.isVisible());
    QVERIFY(ShowAndExpose(window.Form));
    QTRY_COMPARE(window.Form.geometry(), window.Form.screen()->geometry());
  }

  void tinyAndMinimisedWindowsKeepWorking() {
    TAlignedWindow window;
    QVERIFY(ShowAndExpose(window.Form));
    window.Form.resize(0, 0);
    QTest::qWait(100);
    window.Form.showMinimized();
    QTest::qWait(100);
    window.Form.showNormal();
    window.Form.resize(250, 150);
    QTRY_COMPARE(window.FormWidths.last(), 250);
    QCOMPARE(window.CaptionWidths.last(), 250);
  }

  void singleBorderFixesTheSize() {
    TTestForm form({{{"ClientWidth", 495},
                     {"ClientHeight", 265},
                     {"BorderStyle", "Single"},
                     {"BorderIcons", QStringList{}}},
                    {},
                    {}});
    form.Create();
    QCOMPARE(form.minimumSize(), QSize(495, 265));
    QCOMPARE(form.maximumSize(), QSize(495, 265));
    const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
    QCOMPARE(form.windowFlags() & buttons, Qt::WindowFlags());
  }

  // A 2 x 1 picture, red then blue, stretched over 200 x 100: the left quarter is red and
  // the right quarter blue (the smooth scaling blends only around the middle).
  void bitmapFillIsStretchedOverTheClientArea() {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    TTestForm form({{{"ClientWidth", 200},
                     {"ClientHeight", 100},
                     {"Fill.Kind", "Bitmap"},
                     {"Fill.Bitmap", WritePicture(picture, "fill.png")},
                     {"Fill.WrapMode", "TileStretch"}},
                    {},
                    {}});
    form.Create();
    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.pixelColor(10, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(190, 50), QColor(Qt::blue));
  }

  // The globe's picture is decoded for the first frame and its decoded copy dropped once
  // uploaded; the hidden ring's is decoded ahead after that frame and dropped once the
  // ring has been drawn, and is decoded again when asked for.
  void materialPicturesAreDecodedAheadAndDroppedOnceUploaded() {
    const QString path = WritePicture(SolidPicture(8, 4, Qt::red), "map.png");
    TTestForm form(
        {{{"ClientWidth", 200}, {"ClientHeight", 100}},
         {},
         {{"TViewport3D",
           "View",
           {{"Align", "Client"}, {"Camera", Ref("Eye")}},
           {},
           {{"TCamera", "Eye", {{"Position", QVector3D(0, 0, -15)}}},
            {"TSphere",
             "Globe",
             {{"MaterialSource", Ref("Map")}},
             {},
             {{"TDisk", "Ring", {{"MaterialSource", Ref("Band")}, {"Visible", false}}}}}}},
          {"TTextureMaterialSource", "Map", {{"Texture", path}}},
          {"TTextureMaterialSource", "Band", {{"Texture", path}}}}});
    TDisk* ring = nullptr;
    TTextureMaterialSource *map = nullptr, *band = nullptr;
    form.Published().Field("Ring", ring);
    form.Published().Field("Map", map);
    form.Published().Field("Band", band);
    TViewport3D* view = nullptr;
    form.Published().Field("View", view);
    form.Create();
    QCOMPARE(band->Texture().Size(), QSize(8, 4));
    QVERIFY(!band->Texture().IsDecoded());
    QVERIFY(ShowAndExpose(form));
    // The hidden ring's picture too: decoded and uploaded ahead, then dropped.
    QTRY_VERIFY(view->HasTexture(band->Texture()));
    QTRY_VERIFY(!band->Texture().IsDecoded());
    QTRY_VERIFY(!map->Texture().IsDecoded());
    ring->SetVisible(true);
    QTRY_VERIFY(!band->Texture().IsDecoded());
    QCOMPARE(band->Texture().Picture().pixelColor(1, 1), QColor(Qt::red));
  }
};

HELIORA_TEST_CLASS(FormTests)

#include "FormTests.moc"
