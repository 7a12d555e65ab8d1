#pragma once

class QWidget;

// The opacity widget is drawn with, 0 to 1: its own times that of every widget it lies
// in, up to its window. Each element applies it to its own drawing; elements are never
// first combined into one layer, so a child shows what lies beneath it through its own
// translucent parts.
float AbsoluteOpacityOf(const QWidget& widget);

// The widget's own opacity, 0 to 1; widgets never given one count 1.
void SetOwnOpacityOf(QWidget& widget, float opacity);
