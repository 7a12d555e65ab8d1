// The program read from outside, through the accessibility bus, by the AT-SPI client that
// screen readers use (BusReader.py): this test's own windows, made and shown as start-up
// does, read by a separate process while the test's event loop answers it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <optional>

#include "ProgramReading.h"
#include "ProgramWindows.h"
#include "ReadingTree.h"
#include "TestRegistry.h"
#include "app/BodyCatalogue.h"
#include "app/ProductPage.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/commands/UrlOpener.h"
#include "ui/controls/Label.h"

namespace {

QJsonObject BodyRead(int body) {
  QJsonArray rows;
  for (const QStringList& row : TableRows(body)) rows.append(QJsonArray::fromStringList(row));
  return {{"caption", BodyName(body)},
          {"view", QJsonArray{"canvas", ViewName(body, true)}},
          {"table", TableName(body)},
          {"rows", rows}};
}

}  // namespace

class BusReadingTests : public QObject {
  Q_OBJECT

  std::optional<TProgramWindows> FWindows;
  QList<QUrl> FOpened;

  // Runs the reader on this process for phase; its output, and whether all read as expected.
  static std::pair<QString, bool> ReadThroughTheBus(const QString& phase,
                                                    const QJsonObject& expected) {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(
        QStringLiteral(HELIORA_ATSPI_PYTHON),
        {QStringLiteral(HELIORA_BUS_READER), QString::number(QCoreApplication::applicationPid()),
         phase, QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact))});
    // The reader's questions are answered by this event loop while it waits.
    const bool ended =
        QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 90000);
    if (!ended) reader.kill();
    const QString output = QString::fromUtf8(reader.readAll());
    qInfo().noquote() << output;
    return {output, ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0};
  }

 private slots:
  void initTestCase() {
    QVERIFY2(WaitForAccessibility(), "Qt's accessibility is off: run with the accessibility bus");
    UrlOpenerHook = [this](const QUrl& url) { FOpened << url; };
    FWindows.emplace();
  }
  void cleanupTestCase() {
    FWindows.reset();
    UrlOpenerHook = nullptr;
  }

  // After start: the window, the panel's buttons in reading order, Earth's caption, view and
  // eleven labels and values; then, Saturn's button pressed through its action, Saturn's.
  void mainWindowThroughTheBus() {
    const QJsonObject expected{{"window", Form2->Caption()},
                               {"panel", "Bodies"},
                               {"buttons", QJsonArray::fromStringList(ButtonsAsTheyStand())},
                               {"bodies", QJsonArray{BodyRead(0), BodyRead(SaturnIndex)}}};
    const auto [output, asExpected] = ReadThroughTheBus("main", expected);
    QVERIFY2(asExpected, qPrintable(output));
    QCOMPARE(Form2->Label1->Text(), BodyName(SaturnIndex));
  }

  // The About window, shown by its command: title, maker, version and the link, whose press
  // action opens the product page.
  void aboutWindowThroughTheBus() {
    QVERIFY(ShowAbout());
    FOpened.clear();
    const QJsonValue anyName;
    const QJsonObject expected{
        {"window", "About"},
        {"elements",
         QJsonArray{QJsonArray{"image", anyName, ""}, QJsonArray{"label", "Heliora 3D", "Product"},
                    QJsonArray{"label", "Corvindo Com Ltd.", "Maker"},
                    QJsonArray{"label", VersionLine(), "Version"},
                    QJsonArray{"link", ShortFormOf(ProductPageUrl()),
                               "Opens the product page in the web browser"},
                    QJsonArray{"push button", "OK", ""}}}};
    const auto [output, asExpected] = ReadThroughTheBus("about", expected);
    QVERIFY2(asExpected, qPrintable(output));
    QTRY_COMPARE(FOpened, QList<QUrl>{ProductPageUrl()});
  }
};

HELIORA_TEST_CLASS(BusReadingTests)

#include "BusReadingTests.moc"
