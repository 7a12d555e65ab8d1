/*
 * Checks how Qt's messages about a failed platform start become one line for the user, and which
 * messages count as part of that start. The messages and display names are passed in as data, so
 * no platform has to fail for these tests. Expected lines are compared whole, which fixes their
 * wording and punctuation too.
 */
#include <QTest>

#include "TestRegistry.h"
#include "ui/application/NoDisplayReport.h"

// Lets TDisplayNames be stored in a QVariant, which QtTest needs for a column of test data.
Q_DECLARE_METATYPE(TDisplayNames)

namespace {

// Qt's messages as Qt 6 words them when it cannot start a platform.
const QString kNoPlatform = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: wayland-egl, minimal, xcb, wayland.\n");
// The platform's name stands in the first pair of quotes; the empty pair after it is part of Qt's
// wording.
const QString kX11Failed = QStringLiteral(
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
const QString kWaylandFailed = QStringLiteral(
    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");

// The X11 name comes first, then the Wayland one; nullopt stands for a variable that is not set,
// which differs from one set to an empty string.
TDisplayNames Names(std::optional<QString> x11, std::optional<QString> wayland) {
  return TDisplayNames{std::move(x11), std::move(wayland)};
}

}  // namespace

class NoDisplayReportTests : public QObject {
  Q_OBJECT

 private slots:
  void TellsWhatWasTried_data() {
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<TDisplayNames>("names");
    QTest::addColumn<QString>("line");
    const QString start = QStringLiteral("heliora3d: no graphical display: ");
    // The message ends right after "display " because no name was given; with both names missing,
    // the line mentions both variables.
    QTest::newRow("nothing named")
        << QStringList{QStringLiteral("could not connect to display "), kX11Failed, kNoPlatform}
        << Names(std::nullopt, std::nullopt)
        << start + "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set";
    QTest::newRow("an X11 display not there")
        << QStringList{QStringLiteral("could not connect to display :199"), kX11Failed, kNoPlatform}
        << Names(QStringLiteral(":199"), std::nullopt)
        << start + "could not connect to the X11 display \":199\" (DISPLAY)";
    // Two attempts failed, so the line has two parts in the order they were tried, joined by a
    // semicolon. The X11 part says that DISPLAY is not set instead of quoting an empty name.
    QTest::newRow("a Wayland display not there, then no X11 one")
        << QStringList{QStringLiteral("Failed to create wl_display (No such file or directory)"),
                       kWaylandFailed, QStringLiteral("could not connect to display "), kX11Failed,
                       kNoPlatform}
        << Names(std::nullopt, QStringLiteral("nothere"))
        << start +
               "could not connect to the Wayland display \"nothere\" (WAYLAND_DISPLAY); no X11 "
               "display is named (DISPLAY is not set)";
    // Only the plugin's failure is reported here, without a wl_display message. With no name set
    // the line gives wayland-0, the name Wayland clients use by default.
    QTest::newRow("Wayland asked for, none named")
        << QStringList{kWaylandFailed, kNoPlatform} << Names(std::nullopt, std::nullopt)
        << start +
               "could not connect to the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is "
               "not set)";
    // The unknown name is taken from the "Could not find" message and the list from the closing
    // one, without its final full stop and line break. DISPLAY is set to :0 but plays no part in
    // the line.
    QTest::newRow("a platform that does not exist")
        << QStringList{QStringLiteral("Could not find the Qt platform plugin \"nosuch\" in \"\""),
                       kNoPlatform}
        << Names(QStringLiteral(":0"), std::nullopt)
        << start +
               "there is no platform \"nosuch\" (QT_QPA_PLATFORM); the platforms there are: "
               "wayland-egl, minimal, xcb, wayland";
    // A platform that is neither X11 nor Wayland is named without a display, even though DISPLAY
    // is set.
    QTest::newRow("another platform that could not start")
        << QStringList{QStringLiteral(
                           "Could not load the Qt platform plugin \"eglfs\" in \"\" even though "
                           "it was found."),
                       kNoPlatform}
        << Names(QStringLiteral(":0"), std::nullopt)
        << start + "the platform \"eglfs\" could not start";
  }
  void TellsWhatWasTried() {
    QFETCH(QStringList, messages);
    QFETCH(TDisplayNames, names);
    QFETCH(QString, line);
    QCOMPARE(NoDisplayLine(messages, names), line);
  }

  // Only the start of a platform is held back; the program's other messages go out as
  // they come.
  void HoldsOnlyThePlatformsStart_data() {
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("held");
    // The same text that TellsWhatWasTried passes in as a message, so what is held back here is
    // what the line is made from.
    QTest::newRow("plugin") << QByteArray("qt.qpa.plugin") << kX11Failed << true;
    QTest::newRow("X11") << QByteArray("qt.qpa.xcb")
                         << QStringLiteral("could not connect to display :3") << true;
    // The category is empty, so only the text can mark this message as part of the start.
    QTest::newRow("Wayland") << QByteArray()
                             << QStringLiteral("Failed to create wl_display (No such file)")
                             << true;
    QTest::newRow("other") << QByteArray("default") << QStringLiteral("QStandardPaths: ...")
                           << false;
  }
  void HoldsOnlyThePlatformsStart() {
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(bool, held);
    QCOMPARE(IsPlatformStartMessage(category, message), held);
    // The closing message is told apart from the rest: each row's message must fail this test,
    // including those that are held back.
    QVERIFY(IsNoPlatformMessage(kNoPlatform));
    QVERIFY(!IsNoPlatformMessage(message));
  }
};
HELIORA_TEST_CLASS(NoDisplayReportTests)

#include "NoDisplayReportTests.moc"
