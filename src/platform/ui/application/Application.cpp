#include "ui/application/Application.h"

#include <QApplication>

#include "ui/application/Form.h"
#include "ui/application/HeapPolicy.h"
#include "ui/application/NoDisplayReport.h"
#include "ui/application/RendererThreads.h"
#include "ui/kernel/ErrorReport.h"
#include "ui/picture/PictureDecoder.h"

namespace {

TApplication TheApplication;

// What Qt is given in place of the command line: the program's name only.
int QtArgumentCount = 1;
char QtProgramName[] = "heliora3d";
char* QtArguments[] = {QtProgramName, nullptr};

}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() = default;

// Run destroys the windows while Qt is still there; any left when the program ends
// without Run are left to the system, as Qt is gone by then.
TApplication::~TApplication() {
  for (auto& form : FForms) static_cast<void>(form.release());
}

void TApplication::SetIdentity(const TIdentity& identity) {
  QCoreApplication::setApplicationName(identity.Name);
  QCoreApplication::setApplicationVersion(identity.Version);
  QCoreApplication::setOrganizationName(identity.Organization);
  QGuiApplication::setDesktopFileName(identity.DesktopFileName);
}

void TApplication::Initialize() {
  if (QCoreApplication::instance()) return;
  KeepLargeBlocksApart();
  LimitSoftwareRendererThreads();
  const TNoDisplayReport noDisplayInOneLine;
  FQtApplication = std::make_unique<QApplication>(QtArgumentCount, QtArguments);
}

void TApplication::SetIcon(const QIcon& icon) { QApplication::setWindowIcon(icon); }

void TApplication::RealCreateForms() {
  // Creating a window may request another; take the list as it stands.
  std::vector<TFormRequest> requests = std::move(FRequests);
  FRequests.clear();
  for (TFormRequest& request : requests) CreateRequested(request);
}

void TApplication::CreateRequested(TFormRequest& request) {
  TForm* form = request.Create();
  FForms.emplace_back(form);
  FForgets.push_back(std::move(request.Forget));
  if (!FMainForm) {
    FMainForm = form;
    QObject::connect(form, &TForm::Closed, form, [this] { Terminate(); });
    SetErrorReportOwner(form);
  }
  form->SetMainForm(FMainForm);
  form->Create();
}

void TApplication::Run() {
  RealCreateForms();
  FRunning = true;
  if (FMainForm && !FTerminated) {
    // Only the main window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    FMainForm->Show();
    FLooping = true;
    QApplication::exec();
    FLooping = false;
  }
  FRunning = false;
  DestroyForms();
  TPictureDecoder::Shared().Stop();
  FQtApplication.reset();
}

// Qt's exit outside its loop would be kept for the next loop that starts, so that a modal
// dialog opened later would close at once: only a running loop is asked to end.
void TApplication::Terminate() {
  FTerminated = true;
  if (FLooping) QCoreApplication::exit(0);
}

void TApplication::DestroyForms() {
  while (!FForms.empty()) {
    FForms.pop_back();
    FForgets.back()();
    FForgets.pop_back();
  }
  FMainForm = nullptr;
  SetErrorReportOwner(nullptr);
  FTerminated = false;
}
