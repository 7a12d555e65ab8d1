#include "ui/controls/Image.h"

#include <QPainter>

#include "ui/picture/PictureDecoder.h"

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  SetWidth(100);
  SetHeight(100);
}

void TImage::SetBitmap(const QImage& picture) {
  FBuiltIn = {};
  FPicture = picture;
  update();
}

void TImage::SetBitmapPath(const QString& path) {
  FBuiltIn = TPictureDecoder::Shared().Ahead(path);
  FPicture = {};
  update();
}

const QImage& TImage::Bitmap() {
  if (!FBuiltIn.IsEmpty() && FPicture.isNull()) FPicture = FBuiltIn.Picture();
  return FPicture;
}

void TImage::paintEvent(QPaintEvent*) {
  const QImage& picture = Bitmap();
  if (picture.isNull()) return;
  const QSizeF fitted = QSizeF(picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
  const QPointF corner((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(corner, fitted), picture);
}
