/*
 * Logs what the driver offers and queues one error box, on the first call only.
 */
#include "ui/view/MissingOpenGLReport.h"

#include <QString>
#include <QTimer>

#include "ui/kernel/ErrorReport.h"

void TMissingOpenGLReport::Report(QObject& context, const QString& offered) {
  if (FReported) return;
  // Set before the box is queued, so paints that fail while it is open add no second one.
  FReported = true;
  qWarning("3D view: OpenGL 3.3 core is needed, the driver offers %s", qPrintable(offered));
  const QString message = QStringLiteral(
                              "This program draws its 3D view with OpenGL 3.3 or later, but the "
                              "graphics driver of this system offers %1.\n\nThe view stays "
                              "empty. Updating the graphics driver may help.")
                              .arg(offered);
  QTimer::singleShot(0, &context, [message] { ReportError(message); });
}
