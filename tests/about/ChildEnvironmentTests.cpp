// What the programs the viewer starts get of its environment: the browser that the About
// window's link opens (a stand-in xdg-open, found first on PATH, that writes down what it
// is given) gets LP_NUM_THREADS as the user gave it to the viewer, or not at all; and the
// software rasteriser still draws with the threads the viewer gave it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/ProductPage.h"
#include "app/Unit1.h"
#include "ui/application/HeapPolicy.h"
#include "ui/application/RendererThreads.h"
#include "ui/controls/Label.h"

namespace {

// Writes its arguments, then its environment, into files beside it.
constexpr char kStandInOpener[] = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$@" > "$dir/arguments"
env > "$dir/environment.part" && mv "$dir/environment.part" "$dir/environment"
)";

// The rendering threads of Mesa's software rasteriser, named llvmpipe-0 to llvmpipe-(n-1)
// for each context: n.
int SoftwareRasteriserThreads() {
  int threads = 0;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (!comm.open(QIODevice::ReadOnly)) continue;
    const QByteArray name = comm.readAll().trimmed();
    if (name.startsWith("llvmpipe-")) threads = std::max(threads, name.mid(9).toInt() + 1);
  }
  return threads;
}

}  // namespace

class ChildEnvironmentTests : public QObject {
  Q_OBJECT

  // What the user gave the viewer.
  static inline std::optional<QByteArray> FUsersThreads;
  QTemporaryDir FOpenerFolder;
  std::optional<TProgramWindows> FWindows;

 public:
  // What start-up does before the Qt application object is made.
  static void initMain() {
    if (qEnvironmentVariableIsSet("LP_NUM_THREADS")) FUsersThreads = qgetenv("LP_NUM_THREADS");
    KeepLargeBlocksApart();
    LimitSoftwareRendererThreads();
  }

 private slots:
  void initTestCase() {
    QVERIFY(FOpenerFolder.isValid());
    QFile opener(FOpenerFolder.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(kStandInOpener);
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", FOpenerFolder.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    FWindows.emplace();
  }
  void cleanupTestCase() { FWindows.reset(); }

  void theBrowserGetsTheUsersEnvironment() {
    QVERIFY(ShowAbout());
    const QPoint middle = Form1->Label3->rect().center();
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                      Form1->Label3->mapTo(Form1, middle));
    QFile environment(FOpenerFolder.filePath("environment"));
    QTRY_VERIFY_WITH_TIMEOUT(environment.exists(), 20000);
    QVERIFY(environment.open(QIODevice::ReadOnly));
    std::optional<QByteArray> threads;
    for (const QByteArray& line : environment.readAll().split('\n')) {
      if (line.startsWith("LP_NUM_THREADS=")) threads = line.mid(15);
    }
    QCOMPARE(threads.value_or("(none)"), FUsersThreads.value_or("(none)"));
    QFile arguments(FOpenerFolder.filePath("arguments"));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll().trimmed(), ProductPageUrl().toEncoded());
  }

  void theSoftwareRasteriserKeepsItsThreads() {
    QCOMPARE(SoftwareRasteriserThreads(), FUsersThreads ? FUsersThreads->toInt() : 2);
  }
};

HELIORA_TEST_CLASS(ChildEnvironmentTests)
#include "ChildEnvironmentTests.moc"
