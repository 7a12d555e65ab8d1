#pragma once

class QWidget;

// Chains keyboard focus through the widgets of window: depth first, and among siblings in
// ascending tab order (2D elements without one, and other widgets, after the ordered ones,
// in creation order).
void ApplyTabOrder(QWidget& window);
