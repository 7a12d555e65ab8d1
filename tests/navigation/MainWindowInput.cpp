#include "MainWindowInput.h"

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "scene/RotationAngle.h"
#include "ui/controls/Text.h"

QWindow& MainWindow() { return *Form2->windowHandle(); }

QPoint OnDataTable() {
  const QPointF place(Form2->Text1->Position.X(), Form2->Text1->Position.Y());
  return place.toPoint() + QPoint(100, 100);
}

void SendWheel(QPoint point, QPoint angleDelta) {
  QWheelEvent wheel(point, MainWindow().mapToGlobal(point), QPoint(), angleDelta, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(&MainWindow(), &wheel);
}
