#pragma once

class QWidget;
class TStyleBook;

// Puts in force the entry of book that suits the running system, then gives each styled
// element of window the look that the style lookup finds: an object of the set in force
// becomes the element's first child; the platform default look needs nothing applied.
// Run once, when the window's definition has been read.
void ApplyStyleBook(QWidget& window, TStyleBook& book);
