/*
 * Places a client rectangle on a screen area, shrinking it in proportion if its frame would not
 * fit.
 */
#include "ui/application/ScreenFit.h"

#include <QSize>

QRect FitOnArea(const QRect& client, const QMargins& frame, const QRect& area, bool centre) {
  if (area.isEmpty()) return client;
  if (!centre && area.contains(client.marginsAdded(frame))) return client;
  // At least 1 x 1, even when the frame's margins exceed the area.
  const QSize room = area.marginsRemoved(frame).size().expandedTo({1, 1});
  QSize size = client.size();
  if (size.width() > room.width() || size.height() > room.height()) {
    // A 1600 x 1000 client in a room of 800 x 600 becomes 800 x 500.
    size = size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
  }
  const QSize frameSize = size.grownBy(frame);
  const QPoint frameAt = area.topLeft() + QPoint((area.width() - frameSize.width()) / 2,
                                                 (area.height() - frameSize.height()) / 2);
  return {frameAt + QPoint(frame.left(), frame.top()), size};
}
