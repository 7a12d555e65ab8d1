#pragma once

#include <QPoint>
#include <QPointF>

class QWindow;

// The main window's native window, where test input enters as the window system's would.
QWindow& MainWindow();

// Points of the main window in its logical pixels.
// On the view, away from every overlay.
constexpr QPoint kOnView(600, 500);
// On the button panel (at 40, 40, 257 x 314) between its buttons.
constexpr QPoint kOnPanel(60, 50);
// On the name caption (the view's top 40 pixels).
constexpr QPoint kOnCaption(600, 20);

// The middle of the data table's label column, once shown.
QPoint OnDataTable();

// Sends a wheel report at point of the main window as the window system does (so Qt passes
// it on to parents when not accepted).
void SendWheel(QPoint point, QPoint angleDelta);
