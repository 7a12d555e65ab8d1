#include "ui/style/SystemLook.h"

#include <QApplication>
#include <QOperatingSystemVersion>
#include <QStyle>
#include <QSysInfo>

namespace {

std::optional<TSimulatedSystem>& Simulated() {
  static std::optional<TSimulatedSystem> simulated;
  return simulated;
}

QString FamilyName(QOperatingSystemVersion::OSType type) {
  switch (type) {
    case QOperatingSystemVersion::Windows:
      return QStringLiteral("Windows");
    case QOperatingSystemVersion::MacOS:
      return QStringLiteral("OSX");
    case QOperatingSystemVersion::IOS:
      return QStringLiteral("iOS");
    case QOperatingSystemVersion::Android:
      return QStringLiteral("Android");
    default:
      break;
  }
  return QSysInfo::kernelType();
}

}  // namespace

TOperatingSystem RunningSystem() {
  if (Simulated()) return Simulated()->System;
  const QOperatingSystemVersion version = QOperatingSystemVersion::current();
  return {FamilyName(version.type()), version.majorVersion(), version.minorVersion()};
}

void SimulateSystem(std::optional<TSimulatedSystem> simulated) {
  Simulated() = std::move(simulated);
}

QString DefaultLookTitle(const TOperatingSystem& system, const QString& styleName) {
  if (system.Family != u"Windows") return styleName;
  if (system.MajorVersion >= 10) return QStringLiteral("Windows 10 Desktop");
  if (system.MajorVersion > 6 || (system.MajorVersion == 6 && system.MinorVersion >= 2)) {
    return QStringLiteral("Windows 8 Desktop");
  }
  return QStringLiteral("Windows 7");
}

QString DefaultLookTitle() {
  const QString styleName = Simulated() ? Simulated()->StyleName : QApplication::style()->name();
  return DefaultLookTitle(RunningSystem(), styleName);
}
