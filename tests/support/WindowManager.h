#pragma once

#include <optional>

class QWindow;

// Waits until the headless display's window manager has finished starting: a window
// mapped before then may never be managed, so never shown. A window manager names itself
// on the window its _NET_SUPPORTING_WM_CHECK gives, and Openbox sets _OB_THEME last.
// Nothing to wait for on a Wayland compositor, which manages its windows itself.
void WaitForWindowManager();

// Whether the X11 window manager holds window full screen, as its _NET_WM_STATE says (what
// xprop shows, and what decides whether the window has a frame); nullopt away from X11.
std::optional<bool> WindowManagerHoldsFullScreen(QWindow& window);
// Whether it marks window hidden (_NET_WM_STATE_HIDDEN: minimised, or shaded), the same way.
std::optional<bool> WindowManagerHidesWindow(QWindow& window);

// Requests of the window manager that come from outside the program, as a pager, a
// taskbar or the window manager's own keys make them: the client messages of the
// freedesktop.org window manager hints, sent to the root window. The window manager then
// acts on window as it would for the user.
void AskWindowManagerToLeaveFullScreen(QWindow& window);
void AskWindowManagerToClose(QWindow& window);
// Minimised as a taskbar minimises it (ICCCM's WM_CHANGE_STATE to Iconic), and restored
// and raised as a taskbar's click on it does (_NET_ACTIVE_WINDOW).
void AskWindowManagerToMinimise(QWindow& window);
void AskWindowManagerToActivate(QWindow& window);
