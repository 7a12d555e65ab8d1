#pragma once

class QWidget;

// The element that holds the pointer capture: from a press on an element with AutoCapture
// until its last button is released. Qt already sends the moves and the release to the
// pressed widget; the capture also draws the wheel to the holder, wherever the pointer is.
namespace PointerCapture {

void Begin(QWidget& holder);
void End(QWidget& holder);
// Null when no element holds the capture.
QWidget* Holder();

}  // namespace PointerCapture
