#include "ui/style/StyleChoice.h"

namespace {

int FirstMatch(const std::vector<TStyleEntry>& entries, const QString& name,
               Qt::CaseSensitivity sensitivity) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Platform.compare(name, sensitivity) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int ChooseStyleEntry(const std::vector<TStyleEntry>& entries, int current,
                     const QString& systemFamily, const QString& defaultLookTitle) {
  if (entries.empty()) return -1;
  const int byFamily = FirstMatch(entries, systemFamily, Qt::CaseInsensitive);
  if (byFamily >= 0) return byFamily;
  const int byTitle = FirstMatch(entries, defaultLookTitle, Qt::CaseSensitive);
  if (byTitle >= 0) return byTitle;
  return current;
}
