#pragma once

// Waits until the headless display's window manager has finished starting: a window
// mapped before then may never be managed, so never shown. Openbox sets _OB_THEME last.
void WaitForWindowManager();
