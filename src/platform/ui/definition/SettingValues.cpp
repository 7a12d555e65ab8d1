/*
 * Reads setting values out of variants for the setters, ending the program through DefinitionFault
 * when one does not fit. Numbers, colours, lists, points and vectors accept what Qt can convert,
 * while truth values and texts must have exactly that type.
 */
#include "ui/definition/SettingValues.h"

#include <QStringList>

namespace {

// The value converted to T, or the end of the program when it cannot be.
template <class T>
T Converted(const QVariant& value, const char* kind) {
  // Checked first because value() would return a default-made T for a type it cannot convert,
  // hiding the fault.
  if (!value.canConvert<T>()) {
    DefinitionFault(QStringLiteral("%1 is not %2").arg(value.toString(), QLatin1String(kind)));
  }
  return value.value<T>();
}

}  // namespace

float FloatValue(const QVariant& value) {
  bool ok = false;
  // Qt also converts text that reads as a number, so "1.5" gives 1.5.
  const float v = value.toFloat(&ok);
  if (!ok) DefinitionFault(QStringLiteral("%1 is not a number").arg(value.toString()));
  return v;
}

double DoubleValue(const QVariant& value) {
  bool ok = false;
  const double v = value.toDouble(&ok);
  if (!ok) DefinitionFault(QStringLiteral("%1 is not a number").arg(value.toString()));
  return v;
}

int IntValue(const QVariant& value) {
  bool ok = false;
  const int v = value.toInt(&ok);
  if (!ok) DefinitionFault(QStringLiteral("%1 is not a whole number").arg(value.toString()));
  return v;
}

bool BoolValue(const QVariant& value) {
  // toBool alone would accept numbers and texts too; here a 1 is refused where true is meant.
  if (value.metaType() != QMetaType::fromType<bool>()) {
    DefinitionFault(QStringLiteral("%1 is not true or false").arg(value.toString()));
  }
  return value.toBool();
}

QString StringValue(const QVariant& value) {
  // toString would turn the number 5 into "5". EnumValue reads its names through here, so it
  // refuses numbers as well.
  if (value.metaType() != QMetaType::fromType<QString>()) {
    DefinitionFault(QStringLiteral("a text setting holds %1").arg(value.typeName()));
  }
  return value.toString();
}

QStringList StringListValue(const QVariant& value) {
  return Converted<QStringList>(value, "a list of texts");
}

TAlphaColor ColorValue(const QVariant& value) {
  bool ok = false;
  // Read as unsigned because an opaque colour such as 0xFF000000 (4278190080) lies beyond the
  // largest int, 2147483647.
  const uint v = value.toUInt(&ok);
  if (!ok) DefinitionFault(QStringLiteral("%1 is not a colour").arg(value.toString()));
  return v;
}

QPointF PointValue(const QVariant& value) { return Converted<QPointF>(value, "a point"); }

QVector3D Vector3DValue(const QVariant& value) {
  return Converted<QVector3D>(value, "a 3D vector");
}
