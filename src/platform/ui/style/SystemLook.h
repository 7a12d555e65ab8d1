#pragma once

#include <QString>
#include <optional>

// The running operating system as the choice of a style entry sees it.
struct TOperatingSystem {
  // "Windows", "OSX", "iOS" or "Android"; other systems by their own name.
  QString Family;
  int MajorVersion = 0;
  int MinorVersion = 0;
};

// The system the program runs on, or the one put in its place by SimulateSystem.
TOperatingSystem RunningSystem();

// Makes RunningSystem and DefaultLookTitle answer for system (and, off Windows, for a
// platform default look named styleName) instead of the real one; nullopt undoes it.
struct TSimulatedSystem {
  TOperatingSystem System;
  QString StyleName;
};
void SimulateSystem(std::optional<TSimulatedSystem> simulated);

// The title of the platform default look: on Windows by the version ("Windows 10
// Desktop" from 10 on, "Windows 8 Desktop" for 6.2 up to 9, "Windows 7" below),
// elsewhere the name of the widget style in force (styleName).
QString DefaultLookTitle(const TOperatingSystem& system, const QString& styleName);
// The same for the running (or simulated) system and Qt's style in force.
QString DefaultLookTitle();
