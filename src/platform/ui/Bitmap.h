#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// How a picture is encoded when saved.
struct TBitmapCodecSaveParams {
  // 0 to 100; a JPEG encoder receives Quality / 100 as its quality.
  std::int32_t Quality = 100;
};

// A picture in premultiplied ARGB. Copies share the pixels until one of them changes.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(QImage picture) : FImage(std::move(picture)) {}

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  bool IsEmpty() const { return FImage.isNull(); }
  const QImage& Image() const { return FImage; }

  // Encodes the picture by the name's extension, compared without regard to case (.jpg and
  // .jpeg JPEG, .bmp BMP, and any other format the platform writes) over transparent parts
  // made black, and replaces the file as a whole: a failed save leaves any earlier file
  // of that name as it was and no partial file. A failure is reported to the user and
  // gives false.
  bool SaveToFile(const QString& fileName, const TBitmapCodecSaveParams& params) const;

 private:
  QImage FImage;
};
