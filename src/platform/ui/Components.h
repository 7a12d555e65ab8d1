#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "SaveDialog.h"

// Recognises touch gestures for the elements that name it.
class TGestureManager : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // How widely a drawn shape may stray and still be recognised, 1 to 100.
  int Sensitivity = 80;
};

// One style entry of a style book: the platform it is meant for and the names of the
// style objects in its set.
struct TStyleEntry {
  QString Platform;
  QStringList StyleNames;
};

// The looks that a window's elements can name by StyleLookup, per platform.
class TStyleBook : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  std::vector<TStyleEntry> Styles;
};
