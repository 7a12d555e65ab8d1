/*
 * Checks the choice at three levels: the default look's title worked out from a system, the bare
 * rule on handmade entries, and a whole style book on a simulated system. QtTest fills the rows
 * from each slot ending in _data and runs the slot of the same name once per row. The simulated
 * system is shared by the whole process, so it has to be taken back after each run.
 */
#include <QApplication>
#include <QStyle>
#include <QTest>

#include "TestRegistry.h"
#include "ui/style/StyleBook.h"
#include "ui/style/StyleChoice.h"
#include "ui/style/SystemLook.h"

namespace {

// The entries of the main window's style book, as its definition gives them.
std::vector<TStyleEntry> MainWindowEntries() {
  // The order matters: the expected entry numbers 0, 1 and 2 in the tests below are positions in
  // this list.
  return {{"", {}},
          {"Windows 8 Desktop", {"Panel1Style1", "Buttonstyle", "SpeedButtonstyle"}},
          {"AndroidL Light", {"Panelstyle", "Buttonstyle"}}};
}

}  // namespace

// Which style entry is put in force on which system, by the four steps of the rule.
class StyleChoiceTests : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this after every row, even when a failed QCOMPARE has left the test function
  // early, so no simulated system reaches the next row.
  void cleanup() { SimulateSystem(std::nullopt); }

  void defaultLookTitleFollowsTheSystem_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("title");
    QTest::newRow("a later major version") << "Windows" << 11 << 0 << "Windows 10 Desktop";
    QTest::newRow("Windows 10") << "Windows" << 10 << 0 << "Windows 10 Desktop";
    // Windows 8.1, 8, 7 and Vista number themselves 6.3, 6.2, 6.1 and 6.0, so within major version
    // 6 the minor one decides.
    QTest::newRow("Windows 8.1") << "Windows" << 6 << 3 << "Windows 8 Desktop";
    QTest::newRow("Windows 8") << "Windows" << 6 << 2 << "Windows 8 Desktop";
    // Guards the order of comparison: 7.0 is later than 6.2 although its minor number is smaller.
    QTest::newRow("a Windows between 8 and 10") << "Windows" << 7 << 0 << "Windows 8 Desktop";
    QTest::newRow("Windows 7") << "Windows" << 6 << 1 << "Windows 7";
    QTest::newRow("Windows Vista") << "Windows" << 6 << 0 << "Windows 7";
    // Version 6.5 would count as Windows 8 or later if the family were not looked at first.
    QTest::newRow("Linux: the widget style's name") << "Linux" << 6 << 5 << "fusion";
    QTest::newRow("macOS: the widget style's name") << "OSX" << 14 << 0 << "fusion";
  }
  void defaultLookTitleFollowsTheSystem() {
    QFETCH(QString, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, title);
    // The system is passed in as an argument, so no simulation is needed here.
    QCOMPARE(DefaultLookTitle({family, major, minor}, "fusion"), title);
  }

  void entryInForceOnSimulatedSystems_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<int>("entry");
    // The title is Windows 10 Desktop, which none of the three entries bears.
    QTest::newRow("Windows 10: the empty entry") << "Windows" << 10 << 0 << "windows" << 0;
    QTest::newRow("Windows 8.1: Windows 8 Desktop") << "Windows" << 6 << 3 << "windows" << 1;
    QTest::newRow("Windows 7: the empty entry") << "Windows" << 6 << 1 << "windows" << 0;
    QTest::newRow("Linux: the empty entry") << "Linux" << 6 << 1 << "fusion" << 0;
    QTest::newRow("macOS: the empty entry") << "OSX" << 14 << 0 << "macos" << 0;
    // Off Windows the title is the style's name, here equal to the platform of entry 2.
    QTest::newRow("a style titled like an entry") << "Linux" << 6 << 1 << "AndroidL Light" << 2;
  }
  void entryInForceOnSimulatedSystems() {
    QFETCH(QString, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, styleName);
    QFETCH(int, entry);
    SimulateSystem(TSimulatedSystem{{family, major, minor}, styleName});
    TStyleBook book;
    book.Styles = MainWindowEntries();
    // The entries must be in place before this call, since it chooses among them.
    book.ChooseStyle();
    QCOMPARE(book.StyleIndex(), entry);
    // Compares addresses: the entry in force must be the book's own element, not a copy.
    QCOMPARE(book.StyleInForce(), &book.Styles[static_cast<size_t>(entry)]);
  }

  void choiceRuleSteps_data() {
    QTest::addColumn<QStringList>("platforms");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("entry");
    const QStringList three{"", "Windows 8 Desktop", "AndroidL Light"};
    // Without entries the answer is -1, even though the current index passed in is 0.
    QTest::newRow("no entries: none in force") << QStringList{} << 0 << "Windows"
                                               << "x" << -1;
    QTest::newRow("family, ignoring case")
        << QStringList{"", "Windows 8 Desktop", "android"} << 0 << "Android"
        << "x" << 2;
    // Entry 0 matches the title and entry 1 the family, so the answer 1 shows that all entries are
    // tried by family before any is tried by title.
    QTest::newRow("family before title")
        << QStringList{"Windows 8 Desktop", "WINDOWS"} << 0 << "Windows"
        << "Windows 8 Desktop" << 1;
    QTest::newRow("first of equal families") << QStringList{"osx", "OSX"} << 0 << "OSX"
                                             << "" << 0;
    QTest::newRow("title, case included") << three << 0 << "Windows"
                                          << "Windows 8 Desktop" << 1;
    // This also shows that a family must equal the whole platform text: if Windows matched the
    // start of Windows 8 Desktop, the answer would be 1.
    QTest::newRow("title of another case does not match") << three << 0 << "Windows"
                                                          << "windows 8 desktop" << 0;
    // The current entry is 2 so that staying can be told from falling back to 0.
    QTest::newRow("no match: the entry stays") << three << 2 << "Windows"
                                               << "Windows 7" << 2;
  }
  void choiceRuleSteps() {
    QFETCH(QStringList, platforms);
    QFETCH(int, current);
    QFETCH(QString, family);
    QFETCH(QString, title);
    QFETCH(int, entry);
    std::vector<TStyleEntry> entries;
    for (const QString& platform : platforms) entries.push_back({platform, {}});
    QCOMPARE(ChooseStyleEntry(entries, current, family, title), entry);
  }

  // Off Windows the platform default look is the name of Qt's style in force: a simulated
  // system answers with the style named for it, and this machine's real one (Qt on a
  // desktop without a platform theme, as the headless tests run) with Fusion's name.
  void realDefaultLookIsQtsStyle() {
    SimulateSystem(TSimulatedSystem{{"Linux", 6, 1}, "windows"});
    QCOMPARE(DefaultLookTitle(), QString("windows"));
    SimulateSystem(std::nullopt);
#ifndef Q_OS_WIN
    // Left out on Windows, where the title follows the version instead of the style's name.
    QCOMPARE(DefaultLookTitle(), QString("fusion"));
#endif
  }
};

HELIORA_TEST_CLASS(StyleChoiceTests)

#include "StyleChoiceTests.moc"
