/*
 * Decodes each resource on first request and keeps the ARGB32 result in a static cache.
 */
#include "Pictures.h"

#include <QHash>

const QImage& picture(const QString& resourcePath) {
  static QHash<QString, QImage> decoded;
  auto it = decoded.find(resourcePath);
  if (it == decoded.end())
    it = decoded.insert(resourcePath, QImage(resourcePath).convertToFormat(QImage::Format_ARGB32));
  return *it;
}
