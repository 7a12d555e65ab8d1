#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

// One style entry of a style book: the platform it is meant for and its style set. The set
// is carried as the names of its style objects; the platform draws the objects it knows
// by those names and never reads anything else out of a set.
struct TStyleEntry {
  QString Platform;
  QStringList StyleNames;
};

// The looks that a window's elements can name by StyleLookup, one entry per platform.
// Exactly one entry is in force once the window's definition has been read.
class TStyleBook : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  std::vector<TStyleEntry> Styles;

  // The entry in force, counted from 0; -1 when the book has no entries.
  int StyleIndex() const;
  // The set in force, or null when the book has no entries.
  const TStyleEntry* StyleInForce() const;

  // Puts in force the entry that suits the running system (see ChooseStyleEntry).
  void ChooseStyle();

 private:
  int FStyleIndex = 0;
};
