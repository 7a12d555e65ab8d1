#include "ui/controls/ShadowEffect.h"

#include <QWidget>
#include <cmath>
#include <numbers>

namespace {
// Blur spread in logical pixels per unit of softness.
constexpr float kSpreadPerSoftness = 20;
}  // namespace

TShadowEffect::TShadowEffect(QWidget* element) : QGraphicsDropShadowEffect(element) {
  Apply();
  if (element) element->setGraphicsEffect(this);
}

void TShadowEffect::SetShadowColor(QColor color) {
  FShadowColor = color;
  Apply();
}

void TShadowEffect::SetOpacity(float opacity) {
  FOpacity = opacity;
  Apply();
}

void TShadowEffect::SetDistance(float distance) {
  FDistance = distance;
  Apply();
}

void TShadowEffect::SetDirection(float degrees) {
  FDirection = degrees;
  Apply();
}

void TShadowEffect::SetSoftness(float softness) {
  FSoftness = softness;
  Apply();
}

void TShadowEffect::Apply() {
  QColor color = FShadowColor;
  color.setAlphaF(color.alphaF() * FOpacity);
  setColor(color);
  const double radians = FDirection * std::numbers::pi / 180;
  setOffset(FDistance * std::cos(radians), FDistance * std::sin(radians));
  setBlurRadius(FSoftness * kSpreadPerSoftness);
}
