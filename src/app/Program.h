#pragma once

// The program's start-up sequence: the application object, the main window and the About
// window requested in that order, then the event loop until Exit or the main window's
// closing. Returns the program's exit status.
int RunProgram();
