#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

#include "scene/FmxObject.h"
#include "ui/definition/Definition.h"
#include "ui/definition/Element.h"
#include "ui/kernel/Types.h"

class QWidget;

// What a setter may look up while a window is built: the other elements by name.
class TBuildContext {
 public:
  virtual ~TBuildContext() = default;
  // The element of that name; ends the program when there is none (a faulty definition).
  virtual TElement Find(const QString& name) const = 0;

  // The element that a reference value names, as T; ends the program when it is not one.
  template <class T>
  T* Resolve(const QVariant& reference) const;
};

// A new element: a scene-side object to be given its parent, or a Qt object already made
// inside its parent widget (2D elements) or still without a parent (components).
struct TMade {
  std::unique_ptr<TFmxObject> Object;
  QObject* QtObject = nullptr;
};

using TMaker = std::function<TMade(QWidget* parentWidget)>;
using TSetter = std::function<void(const TElement&, const QVariant&, const TBuildContext&)>;
using TEventBinder = std::function<void(const TElement&, TNotifyEvent)>;
// Where the 3D elements declared inside an element go (a 3D view's scene).
using TSceneOf = std::function<TFmxObject&(const TElement&)>;

// A class that window definitions can name: how to make one (none for classes that
// are only bases), its settings and events, and for classes whose elements hold 3D
// elements, where those go. Lookups fall back to the base class.
struct TElementClass {
  QString Base;
  TMaker Make;
  TSceneOf SceneOf;
  std::map<QString, TSetter> Settings;
  std::map<QString, TEventBinder> Events;
};

// The classes that window definitions can name, by name.
class TElementClasses {
 public:
  const TElementClass* Find(const QString& name) const;
  const TSetter* FindSetting(const QString& className, const QString& setting) const;
  const TEventBinder* FindEvent(const QString& className, const QString& event) const;
  const TSceneOf* FindSceneOf(const QString& className) const;

  TElementClass& Add(const QString& name, const QString& base, TMaker make = {});
  // A class added here or still to be added, for settings and events that another part of
  // this layer gives it; its base and maker stay as Add gives them.
  TElementClass& Extend(const QString& name) { return FClasses[name]; }

 private:
  std::map<QString, TElementClass> FClasses;
};

// Ends the program with a message about a faulty window definition.
[[noreturn]] void DefinitionFault(const QString& message);

// Registers a setting of class T: set(T&, value).
template <class T, class F>
void AddSetting(TElementClass& cls, const QString& name, F set) {
  cls.Settings[name] = [set, name](const TElement& element, const QVariant& value,
                                   const TBuildContext&) {
    T* target = element.template As<T>();
    if (!target)
      DefinitionFault(QStringLiteral("setting %1 on an element of another class").arg(name));
    set(*target, value);
  };
}

// Registers a setting of class T whose value names another element of class R:
// set(T&, R*).
template <class T, class R, class F>
void AddReference(TElementClass& cls, const QString& name, F set) {
  cls.Settings[name] = [set, name](const TElement& element, const QVariant& value,
                                   const TBuildContext& context) {
    T* target = element.template As<T>();
    if (!target)
      DefinitionFault(QStringLiteral("setting %1 on an element of another class").arg(name));
    set(*target, context.template Resolve<R>(value));
  };
}

// Registers an event of class T held in the member event.
template <class T>
void AddNotifyEvent(TElementClass& cls, const QString& name, TNotifyEvent T::*event) {
  cls.Events[name] = [event](const TElement& element, TNotifyEvent handler) {
    if (T* target = element.template As<T>()) target->*event = std::move(handler);
  };
}

template <class T>
T* TBuildContext::Resolve(const QVariant& reference) const {
  if (reference.metaType() != QMetaType::fromType<TElementRef>()) {
    DefinitionFault(QStringLiteral("a reference setting without Ref(name)"));
  }
  const QString name = reference.value<TElementRef>().Name;
  T* element = Find(name).template As<T>();
  if (!element)
    DefinitionFault(QStringLiteral("%1 is not of the class the setting needs").arg(name));
  return element;
}
