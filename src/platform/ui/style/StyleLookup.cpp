#include "ui/style/StyleLookup.h"

#include <QStringList>

namespace {

// The objects the platform default look holds: one look per styled class.
const QStringList& DefaultLookNames() {
  static const QStringList names{"Panelstyle", "Buttonstyle", "SpeedButtonstyle", "Labelstyle"};
  return names;
}

// The name as the list spells it, or an empty string when the list lacks it.
QString FindName(const QStringList& names, const QString& name) {
  if (name.isEmpty()) return {};
  for (const QString& candidate : names) {
    if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
  }
  return {};
}

TStyleSource FromSet(const TStyleEntry* inForce, const QString& name) {
  if (!inForce) return {};
  const QString found = FindName(inForce->StyleNames, name);
  if (found.isEmpty()) return {};
  return {true, inForce->Platform, found};
}

}  // namespace

QString ClassStyleName(const QString& className) {
  const QString bare = className.startsWith(u'T') ? className.mid(1) : className;
  return bare + QStringLiteral("style");
}

TStyleSource LookupStyle(const TStyleEntry* inForce, const QString& styleLookup,
                         const QString& className) {
  if (TStyleSource named = FromSet(inForce, styleLookup); named.FromSet) return named;
  if (const QString builtIn = FindName(DefaultLookNames(), styleLookup); !builtIn.isEmpty()) {
    return {false, {}, builtIn};
  }
  const QString own = ClassStyleName(className);
  if (TStyleSource byClass = FromSet(inForce, own); byClass.FromSet) return byClass;
  return {false, {}, own};
}
