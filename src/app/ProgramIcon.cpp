#include "app/ProgramIcon.h"

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    icon.addFile(QStringLiteral(":/heliora/icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
