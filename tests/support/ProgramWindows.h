#pragma once

#include <QString>
#include <optional>

#include "anim/VirtualAnimationTime.h"

class QMenu;

// The program's two windows, the main window (Form2) and the About window (Form1), created
// as start-up creates them: each built from its definition, then its creation and resize
// handlers run. Destroying this ends them as the end of a run does, unless Exit already has.
class TProgramWindows {
 public:
  // The main window shown as a run shows it (placed, then full screen, as its definition
  // says), the test going on once it is on the screen, full screen and active (on Wayland,
  // where a headless compositor activates nothing, once the compositor has made it full
  // screen); or the windows only created, none shown. Whether the X11 window manager holds
  // it full screen too is for the tests of full screen to check
  // (VerifyFullScreenToWindowManager).
  enum class TShow { MainWindow, Nothing };
  // The animation clock's time: virtual, standing still from 0 until the test moves it on
  // (the camera approach of the start then runs only as far as the test advances it); or
  // the machine's own, with the animations running as they do for the user.
  enum class TClock { Virtual, Real };

  explicit TProgramWindows(TShow show = TShow::MainWindow, TClock clock = TClock::Virtual);
  ~TProgramWindows();
  TProgramWindows(const TProgramWindows&) = delete;
  TProgramWindows& operator=(const TProgramWindows&) = delete;

  // Creates (and shows) the windows again, once Exit or End has ended them. A failure to
  // show fails the running test.
  void Start();
  // Ends the windows as the end of a run does; nothing when they are gone already.
  void End();

  // The virtual time (TClock::Virtual only), kept from one Start to the next.
  TVirtualAnimationTime& Time() { return *FTime; }

 private:
  TShow FShow;
  std::optional<TVirtualAnimationTime> FTime;
};

// Asks for the program's two windows as start-up does before its event loop starts:
// the main window first, then the About window. HELIORA_TEST_FRAME_PATH, "opengl" or
// "readback", forces how the 3D view's frames reach the window, from before it is shown.
void RequestProgramWindows();

// On X11, that the window manager holds the main window full screen or not, as asked
// (awaited); away from X11 nothing is checked here.
void VerifyFullScreenToWindowManager(bool fullScreen);

// Waits until the main window, out of full screen, has its normal place and size: its frame
// wholly on the screen's available area and centred there, its client area 1044 x 829 where
// that fits with the frame, and otherwise the largest area of that shape that fits.
void VerifyNormalWindowOnScreen();

// Runs the About command as the context menu does; true once the About window is on the
// screen and active.
bool ShowAbout();

// Opens the main window's context menu with a right click in the middle of the 3D view, as
// the user does; the menu once it is on the screen, or null.
QMenu* OpenContextMenu();
// Waits for the main window's context menu to be on the screen; the menu, or null.
QMenu* ShownContextMenu();

// Opens the context menu and chooses the item with the given text, by arrow keys and
// Return or by a mouse click. The item's command runs from the event loop once the menu
// has handled the choice.
void ChooseFromMenu(const QString& text, bool byKeys);
