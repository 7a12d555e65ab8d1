#pragma once

#include <QString>
#include <QUrl>

// The product's web page, as set when the program was configured.
QUrl ProductPageUrl();
// A page URL as the About window shows it: without the scheme and without the page's file
// extension ("https://www.example.com/heliora3d.html" gives "www.example.com/heliora3d").
QString ShortFormOf(const QUrl& url);
// The program's version line, "1.1.0.0".
QString VersionLine();
