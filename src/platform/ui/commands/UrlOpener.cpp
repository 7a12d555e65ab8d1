#include "ui/commands/UrlOpener.h"

#include <QDesktopServices>

std::function<void(const QUrl& url)> UrlOpenerHook;

void OpenUrl(const QUrl& url) {
  if (UrlOpenerHook) {
    UrlOpenerHook(url);
    return;
  }
  QDesktopServices::openUrl(url);
}
