// The About window beside the real main window, with the URL opener answered in place of
// the desktop.
#include <QApplication>
#include <QTest>
#include <cmath>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "WindowManager.h"
#include "app/BodyCatalogue.h"
#include "app/ProductPage.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"
#include "ui/commands/Menu.h"
#include "ui/commands/UrlOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace {

// The bounding box of the pixels that differ by more than 24 levels in a channel.
QRect ChangedArea(const QImage& a, const QImage& b) {
  QRect area;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
          std::abs(qBlue(p) - qBlue(q)) > 24)
        area |= QRect(x, y, 1, 1);
    }
  return area;
}

// The bounding box of a picture's pixels that are at least half opaque.
QRect OpaqueArea(const QImage& picture) {
  QRect area;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) >= 128) area |= QRect(x, y, 1, 1);
  return area;
}

}  // namespace

class AboutTests : public QObject {
  Q_OBJECT

 private:
  std::optional<TProgramWindows> FWindows;
  QList<QUrl> FOpened;

  static QPoint CentredOnMain() {
    const QRect main = Form2->frameGeometry();
    const QSize size = Form1->frameGeometry().size();
    return {main.x() + static_cast<int>(std::lround((main.width() - size.width()) / 2.0)),
            main.y() + static_cast<int>(std::lround((main.height() - size.height()) / 2.0))};
  }

 private slots:
  void init() {
    FOpened.clear();
    UrlOpenerHook = [this](const QUrl& url) { FOpened << url; };
    FWindows.emplace();
  }
  void cleanup() {
    FWindows.reset();
    UrlOpenerHook = nullptr;
  }

  void windowAndElements() {
    QCOMPARE(Form1->size(), QSize(495, 265));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!Form1->isVisible());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(Form1->Label1->Text(), QString("Heliora 3D"));
    QCOMPARE(Form1->Label2->Text(), QString("Corvindo Com Ltd."));
    // The product page of these tests is https://example.org/x/page.html (CMakeLists.txt).
    QCOMPARE(Form1->Label3->Text(), QString("example.org/x/page"));
    QCOMPARE(Form1->Label4->Text(), QString("1.1.0.0"));
    QCOMPARE(Form1->SpeedButton1->Text(), QString("OK"));
    QCOMPARE(Form1->Label3->cursor().shape(), Qt::PointingHandCursor);
  }

  void shortForm_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("page with extension") << "https://www.example.com/heliora3d.html"
                                         << "www.example.com/heliora3d";
    QTest::newRow("folder") << "http://example.org/products/"
                            << "example.org/products";
    QTest::newRow("host only") << "https://example.net"
                               << "example.net";
  }
  void shortForm() {
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QCOMPARE(ShortFormOf(QUrl(url)), shown);
  }

  // Every label of both windows shows its text whole in its own font: one line that fits
  // the label's box (the caption with each body's name), never wrapped and cut.
  void labelsShowTheirTextWhole() {
    QList<std::pair<TLabel*, QStringList>> labels;
    for (TLabel* label : Form1->findChildren<TLabel*>()) labels.append({label, {label->Text()}});
    QStringList names;
    for (int body = 0; body < 14; ++body) names << BodyName(body);
    labels.append({Form2->Label1, names});
    for (const auto& [label, texts] : labels) {
      const QFontMetricsF metrics(label->font(), label);
      const QRectF box = label->contentsRect();
      for (const QString& text : texts) {
        const QRectF needed =
            metrics.boundingRect(box, Qt::TextWordWrap | label->alignment(), text);
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
                                .arg(label->objectName(), text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())));
      }
    }
  }

  void gradientFromBottomToTop() {
    QVERIFY(ShowAbout());
    const QImage fill = Form1->grab().toImage();
    const int bottom = fill.height() - 1;
    // Antialiasing-free linear fill: within 2 levels of the stops' colours.
    const QRgb low = fill.pixel(5, bottom);
    const QRgb high = fill.pixel(5, 0);
    QVERIFY(std::abs(qBlue(low) - 0x11) <= 2 && std::abs(qRed(low) - 0x0C) <= 2);
    QVERIFY(std::abs(qBlue(high) - 0x77) <= 2 && std::abs(qRed(high) - 0x24) <= 2);
  }

  // The About picture, 435 x 280, fitted whole into Image1's box of 200 x 120 at (32, 40):
  // scaled by 120 / 280 and centred, it spans x 38.79 to 225.21 and y 40 to 160. Where its
  // opaque part is painted is measured in grabs of the window with and without the
  // picture; the tolerance of 1.5 pixels covers the smoothing of the scaled edges.
  void pictureFitsItsBox() {
    QVERIFY(ShowAbout());
    const QImage shown = Form1->grab().toImage();
    Form1->Image1->setVisible(false);
    const QImage bare = Form1->grab().toImage();
    Form1->Image1->setVisible(true);
    const QRect painted = ChangedArea(shown, bare);
    QVERIFY(!painted.isEmpty());
    const qreal scale = shown.devicePixelRatio();
    const QRectF logical(painted.left() / scale, painted.top() / scale, painted.width() / scale,
                         painted.height() / scale);
    const QRect opaque = OpaqueArea(QImage(":/heliora/about.png"));
    QCOMPARE(opaque.size().isEmpty(), false);
    const qreal k = 120.0 / 280;
    const QRectF expected(38.786 + opaque.left() * k, 40 + opaque.top() * k, opaque.width() * k,
                          opaque.height() * k);
    const QString where = QString("painted %1, %2 to %3, %4; expected %5, %6 to %7, %8")
                              .arg(logical.left())
                              .arg(logical.top())
                              .arg(logical.right())
                              .arg(logical.bottom())
                              .arg(expected.left())
                              .arg(expected.top())
                              .arg(expected.right())
                              .arg(expected.bottom());
    for (const auto& [got, want] :
         {std::pair{logical.left(), expected.left()}, std::pair{logical.top(), expected.top()},
          std::pair{logical.right(), expected.right()},
          std::pair{logical.bottom(), expected.bottom()}})
      QVERIFY2(std::abs(got - want) <= 1.5, qPrintable(where));
  }

  void placedOnceThenKeepsItsPlace() {
    QVERIFY(ShowAbout());
    QTRY_COMPARE(Form1->frameGeometry().topLeft(), CentredOnMain());
    const QPoint moved = Form1->pos() + QPoint(-120, 60);
    Form1->move(moved);
    QTRY_COMPARE(Form1->pos(), moved);
    // Qt forgets the frame of a hidden window and learns it again only when the window
    // manager next moves it, so the place of the client area is what is compared.
    const QPoint client = Form1->geometry().topLeft();
    Form1->SpeedButton1->click();
    QVERIFY(!Form1->isVisible());
    QTRY_VERIFY(Form2->isActiveWindow());
    QVERIFY(ShowAbout());
    QTRY_COMPARE(Form1->geometry().topLeft(), client);
    QVERIFY(ShowAbout());
    QTRY_COMPARE(Form1->geometry().topLeft(), client);
  }

  // The window has no close button, but the window manager can still close it (a taskbar's
  // Close, a key of the window manager): it is hidden as by OK and the About command shows
  // it again where it was. Escape is no key of the window: it stays shown, in place.
  void closedFromOutsideThenShownAgain_data() {
    QTest::addColumn<bool>("byWindowManager");
    QTest::addColumn<bool>("hides");
    QTest::newRow("window manager's close") << true << true;
    QTest::newRow("Escape") << false << false;
  }
  void closedFromOutsideThenShownAgain() {
    QFETCH(bool, byWindowManager);
    QFETCH(bool, hides);
    QVERIFY(ShowAbout());
    QTRY_COMPARE(Form1->frameGeometry().topLeft(), CentredOnMain());
    const QPoint client = Form1->geometry().topLeft();
    if (byWindowManager) {
      AskWindowManagerToClose(*Form1->windowHandle());
    } else {
      QTest::keyClick(Form1->windowHandle(), Qt::Key_Escape);
    }
    if (hides) {
      QTRY_VERIFY(!Form1->isVisible());
    } else {
      QTest::qWait(200);
      QVERIFY(Form1->isVisible());
    }
    QVERIFY(Form2->isVisible());
    QVERIFY(ShowAbout());
    QTRY_COMPARE(Form1->geometry().topLeft(), client);
  }

  // The clicks: each a press in the middle of the element and a release, in the middle or
  // at release (relative to the element's top left corner) when given; a double click is
  // sent through the window, so that Qt itself makes the second press a double click.
  void linkOpensOnEachClick_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<std::optional<QPoint>>("release");
    QTest::addColumn<int>("opened");
    const int primary = Qt::LeftButton, secondary = Qt::RightButton;
    const std::optional<QPoint> inside;
    QTest::newRow("two primary clicks on the link")
        << "Label3" << primary << 2 << false << inside << 2;
    QTest::newRow("quick double click on the link")
        << "Label3" << primary << 1 << true << inside << 2;
    QTest::newRow("secondary click on the link")
        << "Label3" << secondary << 1 << false << inside << 0;
    QTest::newRow("release outside the link")
        << "Label3" << primary << 1 << false << std::optional(QPoint(-20, -20)) << 0;
    QTest::newRow("click on the title") << "Label1" << primary << 1 << false << inside << 0;
    QTest::newRow("click on the picture") << "Image1" << primary << 1 << false << inside << 0;
  }
  void linkOpensOnEachClick() {
    QFETCH(QString, element);
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(bool, doubleClick);
    QFETCH(std::optional<QPoint>, release);
    QFETCH(int, opened);
    QVERIFY(ShowAbout());
    auto* clicked = Form1->findChild<QWidget*>(element);
    QVERIFY(clicked);
    const QPoint middle = clicked->rect().center();
    const auto pressed = Qt::MouseButton(button);
    for (int click = 0; click < clicks; ++click) {
      if (doubleClick) {
        QTest::mouseDClick(Form1->windowHandle(), pressed, {}, clicked->mapTo(Form1, middle));
      } else {
        QTest::mousePress(clicked, pressed, {}, middle);
        QTest::mouseRelease(clicked, pressed, {}, release.value_or(middle));
      }
    }
    QCOMPARE(FOpened.size(), opened);
    for (const QUrl& url : FOpened) QCOMPARE(url, QUrl("https://example.org/x/page.html"));
    QVERIFY(Form1->isVisible());
  }
};

HELIORA_TEST_CLASS(AboutTests)
#include "AboutTests.moc"
