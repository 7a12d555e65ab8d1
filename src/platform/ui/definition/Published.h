#pragma once

#include <QString>
#include <functional>
#include <map>

#include "ui/definition/Element.h"
#include "ui/kernel/Types.h"

// What a window class offers its definition: fields that are set to the elements of the
// same name, and event handlers that bindings name.
class TPublished {
 public:
  enum class TFieldResult { NoField, Assigned, WrongType };

  template <class T>
  void Field(const QString& name, T*& field) {
    FFields[name] = {[&field](const TElement& element) {
                       field = element.template As<T>();
                       return field != nullptr;
                     },
                     false};
  }
  void Method(const QString& name, TNotifyEvent handler) { FMethods[name] = std::move(handler); }
  template <class Entries>
  void Methods(const Entries& entries) {
    for (const auto& entry : entries) Method(QString::fromLatin1(entry.Name), entry.Handler);
  }

  TFieldResult AssignField(const QString& name, const TElement& element);
  // The names of fields that no element has set.
  QStringList UnassignedFields() const;
  // Null when no handler of that name is published.
  const TNotifyEvent* FindMethod(const QString& name) const;

 private:
  struct TField {
    std::function<bool(const TElement&)> Assign;
    bool Assigned;
  };

  std::map<QString, TField> FFields;
  std::map<QString, TNotifyEvent> FMethods;
};
