// Seeded random user input on the real main window, in batches; after every batch the
// window's state must hold together and no element may have come or gone. The number of
// events and the seed come from HELIORA_SOAK_EVENTS and HELIORA_SOAK_SEED; a failure
// prints the seed and the batch's actions so that the run can be replayed.
#include <QApplication>
#include <QTest>
#include <memory>

#include "ProgramWindows.h"
#include "QtSettingsFolder.h"
#include "SoakDriver.h"
#include "TestRegistry.h"
#include "WindowState.h"
#include "app/Unit2.h"
#include "ui/application/Application.h"

namespace {

constexpr int kBatch = 25;
// Long runs say how far they have come, every so many events.
constexpr long long kProgressEvery = 100000;

int EnvironmentNumber(const char* name, long long fallback) {
  bool ok = false;
  const long long value = qEnvironmentVariable(name).toLongLong(&ok);
  return static_cast<int>(ok ? value : fallback);
}

}  // namespace

class SoakTests : public QObject {
  Q_OBJECT

 public:
  // The real save dialogs of the soak keep Qt's settings in a folder of this run's own.
  static void initMain() { UseQtSettingsFolderOfThisRun(); }

 private slots:
  void randomInputKeepsTheWindowWhole() {
    const int events = EnvironmentNumber("HELIORA_SOAK_EVENTS", 10000);
    const auto seed = static_cast<quint32>(EnvironmentNumber("HELIORA_SOAK_SEED", 20261214));
    qInfo("soak: %d events, seed %u (HELIORA_SOAK_SEED replays it)", events, seed);

    TProgramWindows windows;
    TSoakDriver driver(seed, windows.Time());
    QSet<QString> elements = ElementSnapshot();
    QStringList batch;
    long long reported = 0;
    for (int action = 0; driver.EventsSent() < events; ++action) {
      batch << driver.SendOne();
      const auto failure = [&](const QString& what) {
        return QStringLiteral("seed %1, action %2: %3\nactions of the batch:\n  %4")
            .arg(seed)
            .arg(action)
            .arg(what, batch.join(u"\n  "))
            .toLocal8Bit();
      };
      if (!driver.Fault().isEmpty()) QFAIL(failure(driver.Fault()).constData());
      if (Application->Terminated()) {
        // Exit was chosen: the program ends, and starts again for the next actions.
        Application->Run();
        QVERIFY2(!Form2, failure("the windows outlived the program").constData());
        windows.Start();
        elements = ElementSnapshot();
      }
      if (batch.size() < kBatch && driver.EventsSent() < events) continue;
      QCoreApplication::processEvents();
      const QString broken = BrokenInvariant();
      if (!broken.isEmpty()) QFAIL(failure(broken).constData());
      if (ElementSnapshot() != elements)
        QFAIL(failure("elements were created or destroyed").constData());
      batch.clear();
      if (driver.EventsSent() / kProgressEvery > reported) {
        reported = driver.EventsSent() / kProgressEvery;
        qInfo("soak: %lld events, %d actions, every check held", driver.EventsSent(), action + 1);
      }
    }
  }
};

HELIORA_TEST_CLASS(SoakTests)

#include "SoakTests.moc"
