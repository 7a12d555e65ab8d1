#pragma once

#include <QUrl>
#include <functional>

// Asks the desktop to open url in its default program (a web page in the browser) and
// returns at once; a failure is the browser's to report, so none is returned.
void OpenUrl(const QUrl& url);

// Receives the URL in place of the desktop while set.
extern std::function<void(const QUrl& url)> UrlOpenerHook;
