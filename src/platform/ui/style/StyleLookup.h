#pragma once

#include <QString>

#include "ui/style/StyleEntry.h"

// Where a control's look comes from: an object of the style set in force (FromSet, with
// the platform of that set), or the platform default look's object of that name.
struct TStyleSource {
  bool FromSet = false;
  QString Platform;
  QString Name;
};

// The name of the look that a class gets without a style name of its own: the class
// name without its leading T, then "style" ("Buttonstyle" for TButton).
QString ClassStyleName(const QString& className);

// Finds the look of a control of class className with the style name styleLookup (may
// be empty) while inForce is the set in force (null: none). The style name is sought in
// the set, then among the platform default look's objects; failing that, the class's own
// look is sought in the set, else the platform default look gives it. Names compare
// without regard to case.
TStyleSource LookupStyle(const TStyleEntry* inForce, const QString& styleLookup,
                         const QString& className);
