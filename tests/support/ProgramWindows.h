#pragma once

#include <QString>

// Creates the program's two windows as start-up does, shows the main window and waits
// until it is on the screen.
void ShowProgramWindows();

// Opens the main window's context menu with a right click in the middle of the 3D view and
// chooses the item with the given text, by arrow keys and Return or by a mouse click. The
// item's command runs from the event loop once the menu has handled the choice.
void ChooseFromMenu(const QString& text, bool byKeys);

// Ends the program's windows as the end of a run does; nothing when they are gone already.
void EndProgramWindows();
