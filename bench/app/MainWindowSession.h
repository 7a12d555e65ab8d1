#pragma once

#include <functional>

// The viewer's windows as the program starts them (main window shown full screen, About
// window built and hidden), for the life of the object; the Qt application is made
// first if there is none.
class TMainWindowSession {
 public:
  TMainWindowSession();
  ~TMainWindowSession();
  TMainWindowSession(const TMainWindowSession&) = delete;
  TMainWindowSession& operator=(const TMainWindowSession&) = delete;

  // Waits until the camera approach is over and only the spin is left running.
  void WaitForApproachEnd();
  // Switches the spin off through its menu command.
  void StopSpin();
};

// Runs the event loop for ms milliseconds.
void WaitMs(int ms);

// Milliseconds on the wall clock from calling change to the end of the next frame of the
// main window's 3D view that reaches the window. Fatal if none comes within a minute.
double TimeToFrame(const std::function<void()>& change);

// The process's resident memory now and its peak so far (VmRSS, VmHWM), in KiB.
double ResidentKib();
double PeakResidentKib();
