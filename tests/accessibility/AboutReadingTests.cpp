// The About window as a screen reader reads it through Qt's accessibility once the About
// command has shown it: a frame with the emblem, the title, the maker, the version and the
// link, whose press action opens the product page, then the OK button.
#include <QTest>
#include <QUrl>
#include <optional>

#include "ProgramWindows.h"
#include "ReadingTree.h"
#include "TestRegistry.h"
#include "app/ProductPage.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/commands/UrlOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

class AboutReadingTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;
  QList<QUrl> FOpened;

 private slots:
  void initTestCase() {
    UrlOpenerHook = [this](const QUrl& url) { FOpened << url; };
    FWindows.emplace();
    QVERIFY(ShowAbout());
  }
  void cleanupTestCase() {
    FWindows.reset();
    UrlOpenerHook = nullptr;
  }

  void windowReadsAsAFrame() {
    QAccessibleInterface* window = Reading(Form1);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("About"));
    QVERIFY(IsReachable(window));
  }

  // Each element, in the order read, with what it says and what it is.
  void elementsInReadingOrder_data() {
    QTest::addColumn<QObject*>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("title") << static_cast<QObject*>(Form1->Label1) << QAccessible::StaticText
                           << "Heliora 3D"
                           << "Product";
    QTest::newRow("maker") << static_cast<QObject*>(Form1->Label2) << QAccessible::StaticText
                           << "Corvindo Com Ltd."
                           << "Maker";
    QTest::newRow("version") << static_cast<QObject*>(Form1->Label4) << QAccessible::StaticText
                             << VersionLine() << "Version";
    QTest::newRow("link") << static_cast<QObject*>(Form1->Label3) << QAccessible::Link
                          << ShortFormOf(ProductPageUrl())
                          << "Opens the product page in the web browser";
    QTest::newRow("OK") << static_cast<QObject*>(Form1->SpeedButton1) << QAccessible::PushButton
                        << "OK" << QString();
  }
  void elementsInReadingOrder() {
    QFETCH(QObject*, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* reading = Reading(element);
    QVERIFY2(IsReachable(reading), qPrintable(Describe(reading)));
    QCOMPARE(reading->role(), role);
    QCOMPARE(reading->text(QAccessible::Name), name);
    QCOMPARE(reading->text(QAccessible::Description), description);
  }

  // The emblem first, as a named picture, then the texts from the top down and the button.
  void readFromTheEmblemDown() {
    const QList<QAccessibleInterface*> read = ChildrenOf(Reading(Form1));
    QCOMPARE(read.size(), 6);
    QCOMPARE(read[0], Reading(Form1->Image1));
    QCOMPARE(read[0]->role(), QAccessible::Graphic);
    QVERIFY(!read[0]->text(QAccessible::Name).isEmpty());
    for (int i = 2; i < read.size(); ++i) {
      QVERIFY2(read[i]->rect().top() > read[i - 1]->rect().top(), qPrintable(Describe(read[i])));
    }
  }

  // The link's press action opens the product page once, as a click does; the window stays.
  void linkOpensThePage() {
    FOpened.clear();
    QVERIFY(Act(Reading(Form1->Label3), QAccessibleActionInterface::pressAction()));
    QTRY_COMPARE(FOpened, QList<QUrl>{ProductPageUrl()});
    QTest::qWait(100);
    QCOMPARE(FOpened.size(), 1);
    QVERIFY(Form1->isVisible());
  }
};

HELIORA_TEST_CLASS(AboutReadingTests)

#include "AboutReadingTests.moc"
