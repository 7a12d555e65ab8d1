#pragma once

#include <QMatrix4x4>

#include "scene/FmxObject.h"
#include "scene/Point3D.h"
#include "scene/RotationAngle.h"

// A 3D element. Lengths in scene units, angles in degrees. Axes of the view's frame:
// +X right, +Y down, +Z into the screen. A point of the element's frame reaches its
// parent's frame scaled by Scale, turned by RotationAngle, then moved by Position.
class TControl3D : public TFmxObject {
 public:
  explicit TControl3D(QString name = {});

  TPoint3D Position;
  TRotationAngle RotationAngle;
  TPoint3D Scale;

  float Width() const { return FWidth; }
  float Height() const { return FHeight; }
  float Depth() const { return FDepth; }
  virtual void SetWidth(float v);
  virtual void SetHeight(float v);
  virtual void SetDepth(float v);

  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  float Opacity() const { return FOpacity; }
  void SetOpacity(float v);

  // Asks for the view to be drawn again; does nothing while this element is hidden.
  void Repaint();

  // Into the parent's frame.
  QMatrix4x4 LocalMatrix() const;
  // Into the view's frame: the local transform followed by the parent's absolute one.
  QMatrix4x4 AbsoluteMatrix() const;
  QVector3D AbsolutePosition() const;
  // The element's own +Y and +Z axes in the view's frame.
  QVector3D AbsoluteUp() const;
  QVector3D AbsoluteDirection() const;
  // The parent when it is a 3D element; null for the view's direct children.
  TControl3D* Parent3D() const;

 protected:
  TFloatProperty ResolveFloatProperty(const QStringList& parts) override;

 private:
  void Changed() { RequestRedraw(); }
  void AssignFloat(float& field, float v);

  float FWidth = 1, FHeight = 1, FDepth = 1;
  bool FVisible = true;
  float FOpacity = 1;
};
