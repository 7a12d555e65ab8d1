#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

// Settings of the platform's save-file dialog.
class TSaveDialog : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Extension given to a name typed without one, without the dot.
  QString DefaultExt;
  // Pairs of shown name and pattern, separated by "|": "jpg|*.jpg|bmp|*.bmp".
  QString Filter;
  // The selected file type, counted from 1.
  int FilterIndex = 1;
  QString FileName;
};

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
