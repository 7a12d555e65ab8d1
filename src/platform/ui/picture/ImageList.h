#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "scene/PictureHandle.h"
#include "ui/kernel/Types.h"
#include "ui/picture/Bitmap.h"

// One layer of an image-list entry: the area of the source picture named Name, in the
// picture's pixels.
struct TImageLayer {
  QString Name;
  QRectF SourceRect;
};

// Named source pictures (decoded ahead, away from the user-interface thread) and entries
// drawn from them. Entries find their pictures by name, never by stored position.
class TImageList : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Appends a source picture read from path (a resource path), decoded ahead.
  void AddSource(const QString& name, const QString& path);
  int SourceCount() const { return static_cast<int>(FSources.size()); }
  const QString& SourceName(int index) const { return FSources.at(index).Name; }
  const TPictureHandle& Source(int index) const { return FSources.at(index).Picture; }

  // Appends an entry whose layers are drawn in order.
  void AddEntry(std::vector<TImageLayer> layers);
  int Count() const { return static_cast<int>(FEntries.size()); }

  // The picture of entry index at size (rounded to whole pixels): cleared to transparent,
  // then each layer's source area fitted into it, centred and keeping its proportions. The
  // list keeps the picture for later calls at that size; the caller must not free it.
  // Null for an index outside the entries or an empty size. An entry that is one whole
  // source picture of exactly that size is that picture, hurried but not waited for.
  TBitmap* Bitmap(TSizeF size, int index);

 private:
  struct TSource {
    QString Name;
    TPictureHandle Picture;
  };

  const TPictureHandle* SourcePicture(const QString& name) const;
  TPictureHandle Draw(const std::vector<TImageLayer>& layers, QSize size) const;

  std::vector<TSource> FSources;
  std::vector<std::vector<TImageLayer>> FEntries;
  std::map<std::tuple<int, int, int>, std::unique_ptr<TBitmap>> FPictures;
};
