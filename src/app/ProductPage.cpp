#include "app/ProductPage.h"

#include <QFileInfo>

QUrl ProductPageUrl() { return QUrl(QStringLiteral(HELIORA_PRODUCT_URL)); }

QString ShortFormOf(const QUrl& url) {
  QString text = url.toString(QUrl::RemoveScheme | QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (text.startsWith(QLatin1String("//"))) text.remove(0, 2);
  const QString page = url.fileName();
  const QString suffix = QFileInfo(page).suffix();
  if (!suffix.isEmpty() && page.size() > suffix.size() + 1) text.chop(suffix.size() + 1);
  if (text.endsWith('/')) text.chop(1);
  return text;
}

QString VersionLine() { return QStringLiteral(HELIORA_VERSION); }
