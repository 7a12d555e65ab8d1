#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "ui/commands/SaveDialog.h"

class QAction;
class QMenu;
class TVirtualAnimationTime;

// Sends seeded random user input to the shown main window through Qt, as the window system
// would: clicks, drags with each button, wheel turns, touch pinches and double taps,
// double clicks, every context-menu command (the save dialog answered in place of the user,
// or now and then by hand in the real dialog),
// the About window shown and hidden, window states and sizes, and time passing.
class TSoakDriver {
 public:
  // Answers every save dialog and takes every error report until destroyed.
  TSoakDriver(quint32 seed, TVirtualAnimationTime& time);
  ~TSoakDriver();
  TSoakDriver(const TSoakDriver&) = delete;
  TSoakDriver& operator=(const TSoakDriver&) = delete;

  // Sends one random action of one or more events and says what it was. Exit may be
  // chosen by any action that reaches the menu (a right-button drag released on it, too).
  QString SendOne();
  // The events sent so far: each press, move, release, wheel turn, touch change, key,
  // command, window change and step of time counts one.
  long long EventsSent() const { return FEventsSent; }

  // A fault that the last action showed at once (a wrong body after a button click, a
  // failed save reported as success), or empty.
  const QString& Fault() const { return FFault; }

 private:
  QString ClickBodyButton();
  QString ClickView();
  QString Drag();
  QString TurnWheel();
  QString Pinch();
  QString DoubleTap();
  QString DoubleClick();
  QString MenuCommand();
  QString HideAbout();
  QString ChangeWindowState();
  QString Resize();
  QString PassTime();

  // The save dialog's answer, chosen at random: cancelled, a new JPEG or bitmap file, or a
  // file in a folder that does not exist.
  std::optional<TSaveDialogAnswer> AnswerSaveDialog();
  // Chooses the Screenshot command on the open menu and checks what came of it: a file
  // written exactly when no error was reported. Now and then the real save dialog and
  // error box are answered by hand instead of through their seams.
  void Screenshot(QMenu& menu, QAction& action);
  void AnswerThroughSeams();
  void AnswerRealDialogs();
  void RunChosenCommand();
  // One mouse event on the main window, at a point in its logical pixels.
  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at);
  // A left-button click.
  void Click(QPoint at);
  // A point of the main window, in its logical pixels.
  QPoint AnyPoint();
  QPoint Clamped(QPoint point) const;
  int Below(int bound) { return static_cast<int>(FRandom.bounded(bound)); }

  QRandomGenerator FRandom;
  TVirtualAnimationTime& FTime;
  std::unique_ptr<QPointingDevice> FTouch;
  QTemporaryDir FShots;
  // What the last save dialog answered (empty when cancelled), and the error reports since.
  QString FShotFile;
  int FReports = 0;
  long long FEventsSent = 0;
  QString FFault;
};
