#include "QtSettingsFolder.h"

#include <QTemporaryDir>

QString UseQtSettingsFolderOfThisRun() {
  static const QTemporaryDir folder;
  if (!folder.isValid()) qFatal("no folder for this run's Qt settings");
  qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
  return folder.path();
}
