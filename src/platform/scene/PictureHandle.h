#pragma once

#include <QImage>
#include <QSize>
#include <memory>

// Where a picture comes from: at hand, or decoded from built-in bytes, perhaps still on
// its way (decoding ahead on another thread) or no longer held (its decoded copy dropped
// once a texture holds it). Safe to use from any thread.
class TPictureSource {
 public:
  virtual ~TPictureSource() = default;

  // The picture, waiting for what is left of its decoding or decoding it anew; a null
  // picture when it cannot be read.
  virtual QImage Picture() = 0;
  // Its size in pixels, known without decoding it.
  virtual QSize Size() const = 0;
  // Whether the decoded picture is held now, so that Picture() returns at once.
  virtual bool IsDecoded() const = 0;
  // The picture will be needed soon: its decoding starts now if it has not.
  virtual void Hurry() {}
  // The decoded copy is no longer needed (a texture holds the picture); a later Picture()
  // decodes it again. A picture that cannot be decoded again is kept.
  virtual void Release() {}
};

// A shared reference to one picture. Copies refer to the same picture and the same
// decoding; an empty handle refers to none.
class TPictureHandle {
 public:
  TPictureHandle() = default;
  // A picture at hand; a null picture gives an empty handle.
  explicit TPictureHandle(const QImage& picture);
  explicit TPictureHandle(std::shared_ptr<TPictureSource> source) : FSource(std::move(source)) {}

  bool IsEmpty() const { return !FSource; }
  QImage Picture() const { return FSource ? FSource->Picture() : QImage(); }
  QSize Size() const { return FSource ? FSource->Size() : QSize(); }
  bool IsDecoded() const { return FSource && FSource->IsDecoded(); }
  void Hurry() const {
    if (FSource) FSource->Hurry();
  }
  void Release() const {
    if (FSource) FSource->Release();
  }

  // The same for every copy of one handle, different for handles of other pictures.
  const void* Key() const { return FSource.get(); }
  // Whether any handle other than this one still refers to the picture.
  bool IsShared() const { return FSource.use_count() > 1; }

 private:
  std::shared_ptr<TPictureSource> FSource;
};
