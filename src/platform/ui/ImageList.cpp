#include "ui/ImageList.h"

#include <QPainter>

#include "ui/Picture.h"

namespace {

// The largest rectangle of area's proportions centred in bounds.
QRectF FitInto(QSizeF area, QRectF bounds) {
  QSizeF fitted = area.scaled(bounds.size(), Qt::KeepAspectRatio);
  QPointF corner = bounds.center() - QPointF(fitted.width() / 2, fitted.height() / 2);
  return {corner, fitted};
}

}  // namespace

void TImageList::AddSource(const QString& name, const QString& path) {
  FSources.push_back({name, path, {}, false});
}

void TImageList::AddEntry(std::vector<TImageLayer> layers) {
  FEntries.push_back(std::move(layers));
}

const QImage* TImageList::SourcePicture(const QString& name) {
  for (TSource& source : FSources) {
    if (source.Name != name) continue;
    if (!source.Decoded) {
      source.Picture = DecodePicture(source.Path);
      source.Decoded = true;
    }
    return source.Picture.isNull() ? nullptr : &source.Picture;
  }
  return nullptr;
}

TBitmap* TImageList::Bitmap(TSizeF size, int index) {
  const QSize pixels(qRound(size.Width), qRound(size.Height));
  if (index < 0 || index >= Count() || pixels.isEmpty()) return nullptr;
  auto& kept = FPictures[{index, pixels.width(), pixels.height()}];
  if (!kept) kept = std::make_unique<TBitmap>(Draw(FEntries[index], pixels));
  return kept.get();
}

QImage TImageList::Draw(const std::vector<TImageLayer>& layers, QSize size) {
  const QRectF bounds(QPointF(0, 0), QSizeF(size));
  if (layers.size() == 1) {
    // A whole picture of exactly the requested size lands unscaled on a transparent
    // picture: the result is the picture itself, shared rather than copied.
    const QImage* picture = SourcePicture(layers[0].Name);
    if (picture && picture->size() == size && layers[0].SourceRect == bounds) return *picture;
  }
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TImageLayer& layer : layers) {
    const QImage* picture = SourcePicture(layer.Name);
    if (!picture) continue;
    const QRectF source = layer.SourceRect.intersected(QRectF(picture->rect()));
    if (source.isEmpty()) continue;
    painter.drawImage(FitInto(source.size(), bounds), *picture, source);
  }
  return result;
}
