#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector3D>
#include <initializer_list>
#include <utility>

#include "scene/MaterialSource.h"
#include "ui/definition/ElementClass.h"

// Reading the values of definition settings. A value of the wrong kind is a faulty
// definition and ends the program.

float FloatValue(const QVariant& value);
double DoubleValue(const QVariant& value);
int IntValue(const QVariant& value);
bool BoolValue(const QVariant& value);
QString StringValue(const QVariant& value);
QStringList StringListValue(const QVariant& value);
TAlphaColor ColorValue(const QVariant& value);
QPointF PointValue(const QVariant& value);
QVector3D Vector3DValue(const QVariant& value);

// The member of an enumeration named by a string value.
template <class E>
E EnumValue(const QVariant& value, std::initializer_list<std::pair<const char*, E>> members) {
  const QString name = StringValue(value);
  for (const auto& [member, e] : members) {
    if (name == QLatin1String(member)) return e;
  }
  DefinitionFault(QStringLiteral("no member named %1").arg(name));
}
