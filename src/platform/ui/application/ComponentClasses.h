#pragma once

class TElementClasses;

// The non-visual components in window definitions: image list, menus, dialogs, gesture
// manager and style book.
void RegisterComponentClasses(TElementClasses& classes);
