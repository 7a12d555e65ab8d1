/*
 * Keeps an element's size, opacity, visibility and transform, and turns changes into redraw
 * requests. Setters, and the callbacks given to Position, RotationAngle and Scale, end in
 * Changed(), which sends the request up through the parents. Matrices are computed on demand by
 * walking the parents, so none is cached. ResolveFloatProperty reaches the same setters by name.
 */
#include "scene/Control3D.h"

namespace {

// The accessors refer to the element's own TPoint3D, so they must not be used after the element is
// gone. An unknown component gives an empty property.
TFloatProperty PointComponent(TPoint3D& point, const QString& component) {
  const QString c = component.toLower();
  if (c == u"x") return {[&point] { return point.X(); }, [&point](float v) { point.SetX(v); }};
  if (c == u"y") return {[&point] { return point.Y(); }, [&point](float v) { point.SetY(v); }};
  if (c == u"z") return {[&point] { return point.Z(); }, [&point](float v) { point.SetZ(v); }};
  return {};
}

TFloatProperty AngleComponent(TRotationAngle& angle, const QString& component) {
  const QString c = component.toLower();
  if (c == u"x") return {[&angle] { return angle.X(); }, [&angle](float v) { angle.SetX(v); }};
  if (c == u"y") return {[&angle] { return angle.Y(); }, [&angle](float v) { angle.SetY(v); }};
  if (c == u"z") return {[&angle] { return angle.Z(); }, [&angle](float v) { angle.SetZ(v); }};
  return {};
}

}  // namespace

TControl3D::TControl3D(QString name)
    : TFmxObject(std::move(name)),
      Position(0, 0, 0, [this] { Changed(); }),
      RotationAngle([this] { Changed(); }),
      Scale(1, 1, 1, [this] { Changed(); }) {}

void TControl3D::AssignFloat(float& field, float v) {
  if (field == v) return;
  field = v;
  Changed();
}

void TControl3D::SetWidth(float v) { AssignFloat(FWidth, v); }
void TControl3D::SetHeight(float v) { AssignFloat(FHeight, v); }
void TControl3D::SetDepth(float v) { AssignFloat(FDepth, v); }
void TControl3D::SetOpacity(float v) { AssignFloat(FOpacity, v); }

// Calls Changed() rather than Repaint(), which would drop the request when hiding and leave the
// element on the screen.
void TControl3D::SetVisible(bool v) {
  if (FVisible == v) return;
  FVisible = v;
  Changed();
}

void TControl3D::Repaint() {
  if (FVisible) RequestRedraw();
}

QMatrix4x4 TControl3D::LocalMatrix() const {
  QMatrix4x4 m;
  m.translate(Position.Vector());
  m.rotate(RotationAngle.Orientation());
  m.scale(Scale.Vector());
  return m;
}

TControl3D* TControl3D::Parent3D() const { return dynamic_cast<TControl3D*>(Parent()); }

// A parent that is not a TControl3D ends the recursion, so its own ancestors contribute nothing.
QMatrix4x4 TControl3D::AbsoluteMatrix() const {
  const TControl3D* parent = Parent3D();
  return parent ? parent->AbsoluteMatrix() * LocalMatrix() : LocalMatrix();
}

QVector3D TControl3D::AbsolutePosition() const { return AbsoluteMatrix().map(QVector3D()); }

// mapVector leaves out the translation; normalizing removes the length that scaling brings in.
QVector3D TControl3D::AbsoluteUp() const {
  return AbsoluteMatrix().mapVector(QVector3D(0, 1, 0)).normalized();
}

QVector3D TControl3D::AbsoluteDirection() const {
  return AbsoluteMatrix().mapVector(QVector3D(0, 0, 1)).normalized();
}

TFloatProperty TControl3D::ResolveFloatProperty(const QStringList& parts) {
  if (parts.size() == 2) {
    const QString group = parts[0].toLower();
    if (group == u"position") return PointComponent(Position, parts[1]);
    if (group == u"scale") return PointComponent(Scale, parts[1]);
    if (group == u"rotationangle") return AngleComponent(RotationAngle, parts[1]);
  } else if (parts.size() == 1) {
    const QString name = parts[0].toLower();
    // Writes go through the virtual setters, so a subclass rule such as TDisk's fixed height also
    // holds here.
    if (name == u"width") return {[this] { return FWidth; }, [this](float v) { SetWidth(v); }};
    if (name == u"height") return {[this] { return FHeight; }, [this](float v) { SetHeight(v); }};
    if (name == u"depth") return {[this] { return FDepth; }, [this](float v) { SetDepth(v); }};
    if (name == u"opacity")
      return {[this] { return FOpacity; }, [this](float v) { SetOpacity(v); }};
  }
  return TFmxObject::ResolveFloatProperty(parts);
}
