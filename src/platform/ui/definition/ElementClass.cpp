/*
 * Stores the classes that definitions can name and looks up their settings, events and scene
 * functions from a class up through its bases. The nearest class with an entry wins, so a class
 * can replace what its base registers. A walk ends at a base name that is not registered; bases
 * must therefore not form a circle.
 */
#include "ui/definition/ElementClass.h"

#include <QtGlobal>

void DefinitionFault(const QString& message) {
  qFatal("Faulty window definition: %s", qUtf8Printable(message));
}

// The pointer stays valid while further classes are added, since std::map does not move its
// entries.
const TElementClass* TElementClasses::Find(const QString& name) const {
  auto found = FClasses.find(name);
  return found == FClasses.end() ? nullptr : &found->second;
}

const TSetter* TElementClasses::FindSetting(const QString& className,
                                            const QString& setting) const {
  for (const TElementClass* cls = Find(className); cls; cls = Find(cls->Base)) {
    auto found = cls->Settings.find(setting);
    if (found != cls->Settings.end()) return &found->second;
  }
  return nullptr;
}

const TEventBinder* TElementClasses::FindEvent(const QString& className,
                                               const QString& event) const {
  for (const TElementClass* cls = Find(className); cls; cls = Find(cls->Base)) {
    auto found = cls->Events.find(event);
    if (found != cls->Events.end()) return &found->second;
  }
  return nullptr;
}

const TSceneOf* TElementClasses::FindSceneOf(const QString& className) const {
  for (const TElementClass* cls = Find(className); cls; cls = Find(cls->Base)) {
    if (cls->SceneOf) return &cls->SceneOf;
  }
  return nullptr;
}

TElementClass& TElementClasses::Add(const QString& name, const QString& base, TMaker make) {
  // Fills in the entry that Extend may already have made, keeping the settings and events
  // registered there. Adding a name twice replaces its base and maker only.
  TElementClass& cls = FClasses[name];
  cls.Base = base;
  cls.Make = std::move(make);
  return cls;
}
