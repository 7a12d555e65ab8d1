#pragma once

#include <QStringList>

class QWidget;

// The names of the widgets that the Tab key visits, in order, starting after window.
QStringList FocusChain(QWidget& window);
