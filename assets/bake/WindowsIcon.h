#pragma once

#include <QString>

namespace bake {

// The Windows icon file: the four icon sizes as 32-bit BGRA bitmaps with a
// 1-bit mask each (no PNG-compressed entries).
bool writeIco(const QString& path);

// The Windows resource script: icon group "MAINICON" from iconPath, the program's
// manifest from manifestPath and the version record for version "a.b.c.d".
bool writeRc(const QString& path, const QString& iconPath, const QString& manifestPath,
             const QString& version);

}  // namespace bake
