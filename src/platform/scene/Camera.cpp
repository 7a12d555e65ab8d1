/*
 * Builds the view and projection matrices anew on each call, from the absolute positions of camera
 * and target, so nothing here needs updating when either moves.
 */
#include "scene/Camera.h"

#include <algorithm>

namespace {
constexpr float kMinAngle = 1, kMaxAngle = 179;
constexpr float kNear = 1, kFar = 1000;
}  // namespace

void TCamera::SetAngleOfView(float degrees) {
  degrees = std::clamp(degrees, kMinAngle, kMaxAngle);
  // Compared after clamping, so asking for 200 while at 179 requests no redraw.
  if (degrees == FAngleOfView) return;
  FAngleOfView = degrees;
  RequestRedraw();
}

QMatrix4x4 TCamera::ViewMatrix() const {
  const QVector3D eye = AbsolutePosition();
  const QVector3D target = FTarget ? FTarget->AbsolutePosition() : QVector3D();
  const QVector3D ceiling = -AbsoluteUp();
  const QVector3D z = (eye - target).normalized();
  const QVector3D x = QVector3D::crossProduct(ceiling, z).normalized();
  const QVector3D y = QVector3D::crossProduct(z, x);
  // Rows are the view axes; the last column moves the eye to the origin. With eye (0, 0, -5), no
  // target and up +Y, the origin maps to (0, 0, -5), in front.
  QMatrix4x4 view(x.x(), x.y(), x.z(), -QVector3D::dotProduct(x, eye),  //
                  y.x(), y.y(), y.z(), -QVector3D::dotProduct(y, eye),  //
                  z.x(), z.y(), z.z(), -QVector3D::dotProduct(z, eye),  //
                  0, 0, 0, 1);
  return view;
}

QMatrix4x4 TCamera::ProjectionMatrix(float aspect) const {
  QMatrix4x4 projection;
  projection.perspective(FAngleOfView, aspect, kNear, kFar);
  return projection;
}
