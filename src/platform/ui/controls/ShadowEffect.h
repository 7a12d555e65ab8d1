#pragma once

#include <QColor>
#include <QGraphicsDropShadowEffect>

// A drop shadow of the element it is made in: the element's drawing in ShadowColor at
// Opacity, moved Distance logical pixels in Direction (degrees clockwise from the
// positive x axis, y downwards) and blurred by Softness (0 to 1; 0.1 spreads 2 pixels).
class TShadowEffect : public QGraphicsDropShadowEffect {
  Q_OBJECT

 public:
  explicit TShadowEffect(QWidget* element);

  void SetShadowColor(QColor color);
  void SetOpacity(float opacity);
  void SetDistance(float distance);
  void SetDirection(float degrees);
  void SetSoftness(float softness);

 private:
  void Apply();

  QColor FShadowColor = Qt::black;
  float FOpacity = 0.6f;
  float FDistance = 3;
  float FDirection = 45;
  float FSoftness = 0.3f;
};
