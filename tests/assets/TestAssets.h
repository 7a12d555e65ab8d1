#pragma once

#include <QObject>

class TestAssets : public QObject {
  Q_OBJECT

 private slots:
  // PictureFormatTests.cpp
  void format_data();
  void format();
  void opaquePicturesHaveNoTransparency_data();
  void opaquePicturesHaveNoTransparency();

  // RingPictureTests.cpp
  void ringAlphaAtRadius_data();
  void ringAlphaAtRadius();
  void ringMaximum_data();
  void ringMaximum();
  void ringIsBlackWhereClear_data();
  void ringIsBlackWhereClear();
  void ringIsCircular_data();
  void ringIsCircular();
  void uranusRingletsAreNeutralGrey();
};
