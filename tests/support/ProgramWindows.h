#pragma once

// Creates the program's two windows as start-up does, shows the main window and waits
// until it is on the screen.
void ShowProgramWindows();

// Ends the program's windows as the end of a run does; nothing when they are gone already.
void EndProgramWindows();
