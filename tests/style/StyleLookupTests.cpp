/*
 * Runs the name rule and the lookup on small handmade sets, and checks both the name found and
 * whether it came from the set or the default look. Each row picks a set by number, and lookup
 * turns that number into a pointer to one of the constant entries, or null for none in force.
 */
#include <QTest>

#include "TestRegistry.h"
#include "ui/style/StyleBook.h"
#include "ui/style/StyleLookup.h"

// Which look a control finds: its style name, else its class's look, in the set in force,
// else in the platform default look.
class StyleLookupTests : public QObject {
  Q_OBJECT

  const TStyleEntry FWindows8{"Windows 8 Desktop",
                              {"Panel1Style1", "Buttonstyle", "SpeedButtonstyle"}};
  // Has the general panel look but not Panel1Style1, the reverse of the Windows 8 set, so the same
  // request ends differently in each.
  const TStyleEntry FAndroid{"AndroidL Light", {"Panelstyle", "Buttonstyle"}};
  // An entry in force that holds no looks, as distinct from no entry at all.
  const TStyleEntry FEmpty{"", {}};

 private slots:
  void classStyleNames_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("styleName");
    // The class name loses its leading T and gains the ending style.
    QTest::newRow("button") << "TButton"
                            << "Buttonstyle";
    QTest::newRow("panel") << "TPanel"
                           << "Panelstyle";
    QTest::newRow("speed button") << "TSpeedButton"
                                  << "SpeedButtonstyle";
  }
  void classStyleNames() {
    QFETCH(QString, className);
    QFETCH(QString, styleName);
    QCOMPARE(ClassStyleName(className), styleName);
  }

  void lookup_data() {
    QTest::addColumn<int>("set");  // 0 none in force, 1 Windows 8 Desktop, 2 AndroidL Light
    QTest::addColumn<QString>("styleLookup");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("fromSet");
    QTest::addColumn<QString>("name");
    QTest::newRow("style name in the set") << 1 << "Panel1Style1"
                                           << "TPanel" << true << "Panel1Style1";
    // The name comes back in the set's own spelling, not in the one asked for.
    QTest::newRow("style name without regard to case") << 1 << "PANEL1style1"
                                                       << "TPanel" << true << "Panel1Style1";
    QTest::newRow("class look in the set") << 1 << ""
                                           << "TButton" << true << "Buttonstyle";
    QTest::newRow("style name missing: the class look") << 2 << "Panel1Style1"
                                                        << "TPanel" << true << "Panelstyle";
    QTest::newRow("neither in the set: default look") << 1 << "Nothing"
                                                      << "TLabel" << false << "Labelstyle";
    // The set's Panel1Style1 is not found through the class: it has to be asked for by name.
    QTest::newRow("class look missing in the set: default look")
        << 1 << ""
        << "TPanel" << false << "Panelstyle";
    QTest::newRow("empty set in force: default look") << 0 << "Panel1Style1"
                                                      << "TPanel" << false << "Panelstyle";
    QTest::newRow("no set in force: default look") << -1 << ""
                                                   << "TButton" << false << "Buttonstyle";
    // A style name beats the class in the default look too: a TPanel gets the button look.
    QTest::newRow("style name of the default look") << 0 << "buttonSTYLE"
                                                    << "TPanel" << false << "Buttonstyle";
    // The set also holds Buttonstyle, the look of the class, yet the style name goes first.
    QTest::newRow("style name in the set before the default look")
        << 2 << "panelstyle"
        << "TButton" << true << "Panelstyle";
  }
  void lookup() {
    QFETCH(int, set);
    QFETCH(QString, styleLookup);
    QFETCH(QString, className);
    QFETCH(bool, fromSet);
    QFETCH(QString, name);
    // Any negative number means null, and any above 1 the Android set.
    const TStyleEntry* inForce = set < 0    ? nullptr
                                 : set == 0 ? &FEmpty
                                 : set == 1 ? &FWindows8
                                            : &FAndroid;
    const TStyleSource found = LookupStyle(inForce, styleLookup, className);
    QCOMPARE(found.FromSet, fromSet);
    QCOMPARE(found.Name, name);
    // A default look carries no platform. Testing fromSet first also keeps the null entry of the
    // row without a set from being read.
    QCOMPARE(found.Platform, fromSet ? inForce->Platform : QString());
  }
};

HELIORA_TEST_CLASS(StyleLookupTests)

#include "StyleLookupTests.moc"
