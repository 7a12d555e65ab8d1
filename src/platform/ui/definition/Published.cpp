/*
 * Matches a window's published fields and handlers to a definition by name. The builder offers
 * each element to AssignField, then asks UnassignedFields what was left over.
 */
#include "ui/definition/Published.h"

#include <QStringList>

TPublished::TFieldResult TPublished::AssignField(const QString& name, const TElement& element) {
  auto found = FFields.find(name);
  if (found == FFields.end()) return TFieldResult::NoField;
  // An element of the wrong class sets the field to null and leaves it counted as unassigned.
  found->second.Assigned = found->second.Assign(element);
  return found->second.Assigned ? TFieldResult::Assigned : TFieldResult::WrongType;
}

QStringList TPublished::UnassignedFields() const {
  QStringList names;
  for (const auto& [name, field] : FFields) {
    if (!field.Assigned) names << name;
  }
  return names;
}

const TNotifyEvent* TPublished::FindMethod(const QString& name) const {
  auto found = FMethods.find(name);
  return found == FMethods.end() ? nullptr : &found->second;
}
