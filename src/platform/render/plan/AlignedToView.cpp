#include "render/plan/AlignedToView.h"

#include <QVector3D>
#include <cmath>

QMatrix4x4 AlignedToView(const QMatrix4x4& toView) {
  const QVector3D a = toView.mapVector(QVector3D(1, 0, 0));
  const QVector3D b = toView.mapVector(QVector3D(0, 0, 1));
  const QVector3D normal = QVector3D::crossProduct(a, b).normalized();
  QVector3D wanted = QVector3D(1, 0, 0) - normal * normal.x();
  if (wanted.lengthSquared() < 0.01f) wanted = QVector3D(0, 0, 1) - normal * normal.z();
  // wanted = alpha a + beta b, and a turn by phi about the element's Y axis takes its X axis to
  // cos(phi) a - sin(phi) b.
  const float aa = QVector3D::dotProduct(a, a), ab = QVector3D::dotProduct(a, b);
  const float bb = QVector3D::dotProduct(b, b);
  const float ar = QVector3D::dotProduct(a, wanted), br = QVector3D::dotProduct(b, wanted);
  const float det = aa * bb - ab * ab;
  if (det <= 0) return toView;
  const float alpha = (ar * bb - br * ab) / det, beta = (br * aa - ar * ab) / det;
  QMatrix4x4 aligned = toView;
  aligned.rotate(std::atan2(-beta, alpha) * 180 / 3.14159265f, 0, 1, 0);
  return aligned;
}
