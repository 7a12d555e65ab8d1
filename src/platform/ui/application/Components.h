#pragma once

// The non-visual components that window definitions can hold besides image lists and
// menus: the save dialog, the gesture manager and the style book.
#include "ui/commands/SaveDialog.h"
#include "ui/input/GestureManager.h"
#include "ui/style/StyleBook.h"
