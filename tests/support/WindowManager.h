#pragma once

class QWindow;

// Waits until the headless display's window manager has finished starting: a window
// mapped before then may never be managed, so never shown. Openbox sets _OB_THEME last.
void WaitForWindowManager();

// Requests of the window manager that come from outside the program, as a pager, a
// taskbar or the window manager's own keys make them: the client messages of the
// freedesktop.org window manager hints, sent to the root window. The window manager then
// acts on window as it would for the user.
void AskWindowManagerToLeaveFullScreen(QWindow& window);
void AskWindowManagerToClose(QWindow& window);
