#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class TForm;

// The application object: makes the Qt application, creates the requested windows in
// order and runs the event loop. The first window created is the main window; the loop
// ends when the main window closes or Terminate is called.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Makes the Qt application unless one exists. The program reads no command line, so
  // Qt is given none.
  // Who the program is, for window managers, Wayland and the desktop entry; before
  // Initialize.
  struct TIdentity {
    QString Name;
    QString Version;
    QString Organization;
    // The desktop entry's file name without ".desktop".
    QString DesktopFileName;
  };
  void SetIdentity(const TIdentity& identity);

  // Makes Qt's application object, with the 3D views' surface format set as the default
  // before it, as Qt asks on every platform.
  void Initialize();

  // The icon of every window of the program; after Initialize.
  void SetIcon(const QIcon& icon);

  // Before Run only records the request; while the loop runs creates the window at once.
  template <class T>
  void CreateForm(T*& reference);

  // Creates the recorded windows in request order: for each, the reference is set, the
  // elements are built from its definition, then its creation handler and its resize
  // handler run.
  void RealCreateForms();

  // Creates the recorded windows, shows the main window (placed, then full screen if its
  // definition says so) and runs the event loop. When the loop ends, destroys the windows,
  // clears their references and ends the Qt application it made.
  void Run();

  // Ends the event loop after the present event; before Run, keeps Run from showing.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  TForm* MainForm() const { return FMainForm; }

 private:
  struct TFormRequest {
    std::function<TForm*()> Create;
    std::function<void()> Forget;
  };

  void CreateRequested(TFormRequest& request);
  void DestroyForms();

  std::unique_ptr<QApplication> FQtApplication;
  std::vector<TFormRequest> FRequests;
  std::vector<std::unique_ptr<TForm>> FForms;
  std::vector<std::function<void()>> FForgets;
  TForm* FMainForm = nullptr;
  bool FRunning = false;
  // While Qt's event loop runs inside Run.
  bool FLooping = false;
  bool FTerminated = false;
};

// The program's one application object.
extern TApplication* const Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  FRequests.push_back({[&reference] {
                         reference = new T();
                         return reference;
                       },
                       [&reference] { reference = nullptr; }});
  if (FRunning) RealCreateForms();
}
