#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

// What Qt says when it can start no window system (no display named, a display that is not
// there, a platform that does not exist) is four lines that advise reinstalling the
// program, and then it aborts with a core dump. While a TNoDisplayReport exists, that end
// is told in one line naming what was tried, and the program ends with status 1. Qt's
// messages of a platform that failed before another one started are told as Qt tells
// them once the report ends.
class TNoDisplayReport {
 public:
  TNoDisplayReport();
  ~TNoDisplayReport();
  TNoDisplayReport(const TNoDisplayReport&) = delete;
  TNoDisplayReport& operator=(const TNoDisplayReport&) = delete;
};

// The environment that names the displays: DISPLAY and WAYLAND_DISPLAY, unset or their value.
struct TDisplayNames {
  std::optional<QString> X11;
  std::optional<QString> Wayland;
};

// The one line for Qt's messages while it tried to start a platform, the last its fatal
// one ("...no Qt platform plugin could be initialized...").
QString NoDisplayLine(const QStringList& messages, const TDisplayNames& names);

// Whether Qt's message belongs to the start of a platform: held back until it is known
// whether one started.
bool IsPlatformStartMessage(const QByteArray& category, const QString& message);

// Whether Qt's fatal message says that no platform could be started.
bool IsNoPlatformMessage(const QString& message);
