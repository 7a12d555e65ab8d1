/*
 * Colour arithmetic and pixel reading for comparing drawn pixels with computed ones.
 */
#include "PixelChecks.h"

#include <cmath>
#include <cstdlib>

QRgb Blend(QRgb src, double opacity, QRgb dst) {
  auto channel = [opacity](int s, int d) {
    // A channel of 50 at 0.8 over 100 gives 40 + 20 = 60.
    return static_cast<int>(std::lround(s * opacity + d * (1 - opacity)));
  };
  return qRgb(channel(qRed(src), qRed(dst)), channel(qGreen(src), qGreen(dst)),
              channel(qBlue(src), qBlue(dst)));
}

bool Near(QRgb a, QRgb b, int tolerance) {
  // Alpha is not compared.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString Describe(QRgb colour) {
  return QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

QRgb PixelAt(const QImage& picture, QPointF at) {
  const double ratio = picture.devicePixelRatio();
  // At a ratio of 1.5 the logical coordinate 11 falls in device pixel 16.
  return picture.pixel(static_cast<int>(std::floor(at.x() * ratio)),
                       static_cast<int>(std::floor(at.y() * ratio)));
}
