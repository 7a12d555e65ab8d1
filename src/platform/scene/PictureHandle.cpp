#include "scene/PictureHandle.h"

namespace {

// A picture at hand: kept for the handle's life, since nothing could decode it again.
class TPictureAtHand : public TPictureSource {
 public:
  explicit TPictureAtHand(const QImage& picture) : FPicture(picture) {}
  QImage Picture() override { return FPicture; }
  QSize Size() const override { return FPicture.size(); }
  bool IsDecoded() const override { return true; }

 private:
  const QImage FPicture;
};

}  // namespace

TPictureHandle::TPictureHandle(const QImage& picture) {
  if (!picture.isNull()) FSource = std::make_shared<TPictureAtHand>(picture);
}
