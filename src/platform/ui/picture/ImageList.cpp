/*
 * Keeps named source pictures and draws entries from them, once for each pair of entry and pixel
 * size. Sources start as decoder handles, so pixels are waited for only when Draw has to scale or
 * layer them. A drawn bitmap is not refreshed, so sources belong in the list before an entry using
 * them is first drawn.
 */
#include "ui/picture/ImageList.h"

#include <QPainter>

#include "ui/picture/PictureDecoder.h"

namespace {

// The largest rectangle of area's proportions centred in bounds.
QRectF FitInto(QSizeF area, QRectF bounds) {
  // An area of 200 by 100 in bounds of 50 by 50 becomes 50 by 25 with its corner at (0, 12.5).
  QSizeF fitted = area.scaled(bounds.size(), Qt::KeepAspectRatio);
  QPointF corner = bounds.center() - QPointF(fitted.width() / 2, fitted.height() / 2);
  return {corner, fitted};
}

}  // namespace

void TImageList::AddSource(const QString& name, const QString& path) {
  FSources.push_back({name, TPictureDecoder::Shared().Ahead(path)});
}

void TImageList::AddEntry(std::vector<TImageLayer> layers) {
  FEntries.push_back(std::move(layers));
}

const TPictureHandle* TImageList::SourcePicture(const QString& name) const {
  for (const TSource& source : FSources) {
    // The first of several sources with one name wins; the pointer holds only until AddSource next
    // grows the vector.
    if (source.Name == name) return &source.Picture;
  }
  return nullptr;
}

TBitmap* TImageList::Bitmap(TSizeF size, int index) {
  const QSize pixels(qRound(size.Width), qRound(size.Height));
  if (index < 0 || index >= Count() || pixels.isEmpty()) return nullptr;
  // Widths 15.6 and 16.2 both round to 16 and share one bitmap.
  auto& kept = FPictures[{index, pixels.width(), pixels.height()}];
  if (!kept) kept = std::make_unique<TBitmap>(Draw(FEntries[index], pixels));
  return kept.get();
}

TPictureHandle TImageList::Draw(const std::vector<TImageLayer>& layers, QSize size) const {
  const QRectF bounds(QPointF(0, 0), QSizeF(size));
  if (layers.size() == 1) {
    // A whole picture of exactly the requested size lands unscaled on a transparent
    // picture: the result is the picture itself, shared rather than copied or waited for.
    const TPictureHandle* picture = SourcePicture(layers[0].Name);
    if (picture && picture->Size() == size && layers[0].SourceRect == bounds) {
      picture->Hurry();
      return *picture;
    }
  }
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TImageLayer& layer : layers) {
    const TPictureHandle* handle = SourcePicture(layer.Name);
    const QImage picture = handle ? handle->Picture() : QImage();
    if (picture.isNull()) continue;
    // The proportions of the part inside the picture, not those of the whole layer, decide the
    // fit.
    const QRectF source = layer.SourceRect.intersected(QRectF(picture.rect()));
    if (source.isEmpty()) continue;
    painter.drawImage(FitInto(source.size(), bounds), picture, source);
  }
  painter.end();
  return TPictureHandle(result);
}
