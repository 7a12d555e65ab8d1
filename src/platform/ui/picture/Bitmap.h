#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "scene/PictureHandle.h"

// How a picture is encoded when saved.
struct TBitmapCodecSaveParams {
  // 0 to 100; a JPEG encoder receives Quality / 100 as its quality.
  std::int32_t Quality = 100;
};

// A picture in premultiplied ARGB, at hand or built in (then decoded when its pixels are
// first needed, perhaps ahead on another thread). Copies share the picture.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(const QImage& picture) : FPicture(picture) {}
  explicit TBitmap(TPictureHandle picture) : FPicture(std::move(picture)) {}

  int Width() const { return FPicture.Size().width(); }
  int Height() const { return FPicture.Size().height(); }
  bool IsEmpty() const { return FPicture.Size().isEmpty(); }
  // The pixels, decoding them first if they are not at hand.
  QImage Image() const { return FPicture.Picture(); }
  const TPictureHandle& Picture() const { return FPicture; }

  // Encodes the picture by the name's extension, compared without regard to case (.jpg and
  // .jpeg JPEG, .bmp BMP, and any other format the platform writes) over transparent parts
  // made black, and replaces the file as a whole: a failed save leaves any earlier file
  // of that name as it was and no partial file. A failure is reported to the user and
  // gives false.
  bool SaveToFile(const QString& fileName, const TBitmapCodecSaveParams& params) const;

 private:
  TPictureHandle FPicture;
};
