#pragma once

#include <QImage>

// A picture in premultiplied ARGB. Copies share the pixels until one of them changes.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(QImage picture) : FImage(std::move(picture)) {}

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  bool IsEmpty() const { return FImage.isNull(); }
  const QImage& Image() const { return FImage; }

 private:
  QImage FImage;
};
