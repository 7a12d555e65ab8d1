#pragma once

#include <QObject>

// Recognises touch gestures for the elements that name it.
class TGestureManager : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // How widely a drawn shape may stray and still be recognised, 1 to 100.
  int Sensitivity = 80;
};
