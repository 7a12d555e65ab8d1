#pragma once

#include "ui/kernel/Types.h"

class QWidget;

// Runs onClick with widget as Sender each time the primary button is pressed over widget
// and released over it; any other press or release runs nothing. For elements that are not
// buttons but answer clicks (a link label).
void WatchClicks(QWidget& widget, TNotifyEvent onClick);

// Whether widget answers clicks (WatchClicks was called for it).
bool AnswersClicks(const QWidget& widget);
// Runs widget's click handlers as a click does, for a click that comes from elsewhere than
// the pointer (a screen reader's action).
void Click(QWidget& widget);
