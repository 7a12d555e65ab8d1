#pragma once

#include <QString>
#include <vector>

#include "ui/style/StyleEntry.h"

// The entry of entries to put in force on a system of the family systemFamily ("Windows",
// "OSX", "iOS", "Android", ...) whose platform default look is titled defaultLookTitle:
// the first entry whose platform equals the family ignoring case, else the first whose
// platform equals the title exactly, else current (the entry in force so far). -1 when
// there are no entries.
int ChooseStyleEntry(const std::vector<TStyleEntry>& entries, int current,
                     const QString& systemFamily, const QString& defaultLookTitle);
