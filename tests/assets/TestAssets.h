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
  void ringClearAtRadius_data();
  void ringClearAtRadius();
  void ringIsGivenByItsProfile_data();
  void ringIsGivenByItsProfile();
  void ringClearInsideTheGlobe_data();
  void ringClearInsideTheGlobe();
  void ringGapsAreDarkerThanTheirRings_data();
  void ringGapsAreDarkerThanTheirRings();
  void ringMaximum_data();
  void ringMaximum();
  void ringIsBlackWhereClear_data();
  void ringIsBlackWhereClear();
  void ringIsCircular_data();
  void ringIsCircular();
  void uranusRingletsAreNeutralGrey();

  // BodyMapTests.cpp
  void mapEdgeStepsAreUsual_data();
  void mapEdgeStepsAreUsual();
  void mapPolesAreUniform_data();
  void mapPolesAreUniform();
  void uranusRowsAreUniform();

  // MapSeamTests.cpp
  void jupiterHasNoMosaicSeam();
  void uranusHasNoCrease();

  // FineDetailTests.cpp
  void generatedDetailIsNotTooFine_data();
  void generatedDetailIsNotTooFine();

  // VenusMapTests.cpp
  void venusLargeFeatures_data();
  void venusLargeFeatures();
  void venusGrainIsFaint();

  // MapLandmarkTests.cpp
  void marsVolcanoPlacesTheMap();
  void ioRedRingPlacesTheMap();
  void europaIceAndLines();
  void mercuryCalorisBasinReadable();
  void venusBrightestNearBottomCentre();
  void mapColours_data();
  void mapColours();

  // SkyAndEmblemTests.cpp
  void backgroundBand();
  void backgroundMeanColours();

  // SkyDetailTests.cpp
  void backgroundStarColours();
  void backgroundMagellanicCloudIsPale();
  void backgroundPolesHaveNoStreaks_data();
  void backgroundPolesHaveNoStreaks();

  void aboutAlphaShares();
  void iconCorners_data();
  void iconCorners();
  void iconGradient_data();
  void iconGradient();

  // WindowsIconTests.cpp
  void windowsIconImages_data();
  void windowsIconImages();
};
