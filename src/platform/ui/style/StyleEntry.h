#pragma once

#include <QString>
#include <QStringList>

// One style entry of a style book: the platform it is meant for and its style set. The set
// is carried as the names of its style objects; the platform draws the objects it knows
// by those names and never reads anything else out of a set.
struct TStyleEntry {
  QString Platform;
  QStringList StyleNames;
};
