#pragma once

class QWidget;

// Chains keyboard focus through the widgets of window: depth first, and among siblings in
// ascending tab order (widgets without one after the ordered ones, in creation order).
void ApplyTabOrder(QWidget& window);

// A widget's place among its siblings in the focus chain; -1 (the default) puts it after
// the ordered ones. Setting it chains the widget's window anew.
void SetTabOrderOf(QWidget& widget, int order);
int TabOrderOf(const QWidget& widget);
