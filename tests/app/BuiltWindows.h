#pragma once

#include <QStringList>

#include "anim/VirtualAnimationTime.h"

class QWidget;

// The program's two windows created as start-up creates them (the main window's creation
// and resize handlers have run), not shown, with the animation clock's time standing
// still. Destroying this destroys the windows again.
class TBuiltWindows {
 public:
  TBuiltWindows();
  ~TBuiltWindows();
  TBuiltWindows(const TBuiltWindows&) = delete;
  TBuiltWindows& operator=(const TBuiltWindows&) = delete;

 private:
  TVirtualAnimationTime FTime;
};

// The names of the widgets that the Tab key visits, in order, starting after window.
QStringList FocusChain(QWidget& window);
