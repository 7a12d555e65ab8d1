#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <vector>

// A window definition: the declared data from which a window and all its elements are
// created, the way a designer file describes a window. Settings are applied in the
// order written; values are plain Qt values (numbers, strings, QPointF, QVector3D, lists),
// enumerations by the names of their members, and other elements by Ref(name).

// A setting whose value is another element of the same window, found by name once every
// element exists.
struct TElementRef {
  QString Name;
};
Q_DECLARE_METATYPE(TElementRef)

inline QVariant Ref(const QString& name) { return QVariant::fromValue(TElementRef{name}); }

struct TSetting {
  QString Name;
  QVariant Value;
};

// Binds an element's event to the window's published handler of that name.
struct TEventBinding {
  QString Event;
  QString Handler;
};

// One element: its class, its name (which also names the window's field that refers to
// it), settings, event bindings and children. Siblings are drawn in the order given,
// later ones above earlier ones.
struct TElementDefinition {
  QString ClassName;
  QString Name;
  std::vector<TSetting> Settings = {};
  std::vector<TEventBinding> Events = {};
  std::vector<TElementDefinition> Children = {};
};

struct TFormDefinition {
  std::vector<TSetting> Settings = {};
  std::vector<TEventBinding> Events = {};
  std::vector<TElementDefinition> Elements = {};
};
