#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "scene/PictureHandle.h"
#include "ui/controls/Control.h"

// Shows a picture fitted into its box: scaled uniformly to the largest size that fits,
// centred. A picture given by resource path is decoded ahead, away from the user-interface
// thread.
class TImage : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  void SetBitmap(const QImage& picture);
  void SetBitmapPath(const QString& path);
  // The picture, decoding it first if it was given by path and is not decoded yet.
  const QImage& Bitmap();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
  TPictureHandle FBuiltIn;
};
