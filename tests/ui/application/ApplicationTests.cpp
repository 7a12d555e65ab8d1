/*
 * Tests the life of the application's windows: queued by CreateForm, created by RealCreateForms or
 * by the run, and gone once the run has ended. Two window types, told apart by their widths of 300
 * and 200, write what their handlers see to one log. Every run goes through VerifyRunEnds, so a
 * loop that does not stop fails the test instead of hanging it.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "LoopWatchdog.h"
#include "ModalHand.h"
#include "TestForm.h"
#include "TestRegistry.h"
#include "ui/application/Application.h"
#include "ui/kernel/ErrorReport.h"

namespace {

// What the windows' handlers saw, in order.
QStringList Log;

// A window of a given name and width whose handlers log whether the window's reference
// was already set.
template <int Width>
class TLoggingForm : public TForm {
 public:
  // Each Width has its own static pointer, so the 300 and 200 windows never share a reference.
  static inline TLoggingForm* Reference = nullptr;

  // Publishes the handlers under the names Definition() gives for OnCreate and OnResize; the two
  // must stay the same.
  TLoggingForm() {
    Published().Method("Created", [this](TObject* sender) {
      Log << QString("%1 created, reference %2")
                 .arg(Width)
                 .arg(Reference == sender ? "set" : "unset");
    });
    Published().Method("Resized", [this](TObject*) {
      Log << QString("%1 resized to %2").arg(Width).arg(ClientWidth());
    });
  }

  const TFormDefinition& Definition() const override {
    // Static because a reference to it is returned; each Width gets its own copy.
    static const TFormDefinition definition{{{"ClientWidth", Width}, {"ClientHeight", 100}},
                                            {{"OnCreate", "Created"}, {"OnResize", "Resized"}},
                                            {}};
    return definition;
  }
};

using TMainForm = TLoggingForm<300>;
using TOtherForm = TLoggingForm<200>;

// Runs the application's loop; a loop still running after 20 s fails the test and is ended.
void VerifyRunEnds() {
  QVERIFY2(EndsWithin(
               20000, [] { Application->Run(); }, [] { Application->Terminate(); }),
           "the run did not end within 20 s");
}

}  // namespace

class ApplicationTests : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test; the log is global and would otherwise still hold the
  // previous test's lines.
  void init() {
    Log.clear();
    Application->Initialize();
  }

  void formsAreCreatedInRequestOrder() {
    Application->CreateForm(TMainForm::Reference);
    Application->CreateForm(TOtherForm::Reference);
    // CreateForm only queues the request: the reference stays null until RealCreateForms.
    QVERIFY(!TMainForm::Reference);
    Application->RealCreateForms();
    QCOMPARE(Log, QStringList({"300 created, reference set", "300 resized to 300",
                               "200 created, reference set", "200 resized to 200"}));
    // The first window requested becomes the main form.
    QCOMPARE(Application->MainForm(), TMainForm::Reference);
    QVERIFY(!TMainForm::Reference->isVisible());
    Application->Terminate();
    VerifyRunEnds();
    QVERIFY(!TMainForm::Reference);
    QVERIFY(!TOtherForm::Reference);
  }

  void runShowsOnlyTheMainFormUntilTerminated() {
    Application->CreateForm(TMainForm::Reference);
    Application->CreateForm(TOtherForm::Reference);
    // Both start at the value that fails, so a timer that never fires cannot pass the test.
    bool mainShown = false, otherShown = true;
    QTimer::singleShot(0, [&] {
      mainShown = TMainForm::Reference->isVisible();
      otherShown = TOtherForm::Reference->isVisible();
      Application->Terminate();
    });
    VerifyRunEnds();
    QVERIFY(mainShown);
    QVERIFY(!otherShown);
    QVERIFY(!TMainForm::Reference);
    QVERIFY(!Application->MainForm());
  }

  void closingTheMainFormEndsTheRun() {
    Application->CreateForm(TMainForm::Reference);
    Application->CreateForm(TOtherForm::Reference);
    QTimer::singleShot(0, [] {
      // The other window is showing when the main one closes, so the run ends because of the main
      // form and not because the last window has closed.
      TOtherForm::Reference->Show();
      TMainForm::Reference->close();
    });
    VerifyRunEnds();
    QVERIFY(!TMainForm::Reference);
  }

  // Right after a dialog has closed no window is active: the error box then opens over the
  // main window, and over none once the windows are gone.
  void errorBoxOwnedByTheMainFormWhileNoWindowIsActive() {
    Application->CreateForm(TMainForm::Reference);
    Application->RealCreateForms();
    QTRY_VERIFY(!QApplication::activeWindow());
    const auto reportAndClose = [] {
      // A QPointer turns null if the owner is deleted, so a stale address is never compared.
      QPointer<QWidget> owner;
      // Set up before ReportError, whose message box is modal and has to be answered while that
      // call is still running.
      ModalHand::Expect<QMessageBox>([&owner](QMessageBox& box) {
        owner = box.parentWidget();
        ModalHand::ClickOk(box);
      });
      ReportError(QStringLiteral("Saving bitmap failed."));
      return owner;
    };
    QCOMPARE(reportAndClose(), static_cast<QWidget*>(TMainForm::Reference));
    Application->Terminate();
    VerifyRunEnds();
    QVERIFY(!reportAndClose());
    QVERIFY(ModalHand::AllAnswered());
  }

  void terminateBeforeRunShowsNothing() {
    Application->CreateForm(TMainForm::Reference);
    Application->Terminate();
    bool looped = false;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [&] { looped = true; });
    // A zero timer fires as soon as an event loop runs, so looped staying false shows that Run
    // processed no timers.
    timer.start(0);
    VerifyRunEnds();
    QVERIFY(!looped);
    // The two lines are the main form's creation and its resize: it is still created, although the
    // run was ended beforehand.
    QCOMPARE(Log.size(), 2);
  }
};

HELIORA_TEST_CLASS(ApplicationTests)

#include "ApplicationTests.moc"
