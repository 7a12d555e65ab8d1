#pragma once

#include <QObject>
#include <vector>

#include "ui/style/StyleEntry.h"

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
