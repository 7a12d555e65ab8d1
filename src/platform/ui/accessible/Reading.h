#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What a screen reader is told of a widget beyond what Qt finds by itself: the name and
// description it reads, the order in which it reads the widget's children, and whether a
// widget is read on its own or as part of another element.

// The name read in place of what the widget shows; empty lets what it shows be read. A
// change is announced to the screen reader.
void SetAccessibleNameOf(QWidget& widget, const QString& name);
QString AccessibleNameOf(const QWidget& widget);
// What the widget is for or how it is used, read after its name.
void SetAccessibleDescriptionOf(QWidget& widget, const QString& description);

// The children of widget named here are read first, in this order; the others follow in
// the order they were created.
void SetReadingOrderOf(QWidget& widget, const QStringList& childNames);

// Marks part as read as a piece of whole (a column of a table that whole holds): it is
// left out where the children of its parent are read.
void SetReadWithin(QWidget& part, QWidget& whole);

// Marks window as a window of the program's own, read as a window with its children in
// reading order; other windows (menus, dialogs, message boxes) are read as Qt reads them.
void SetReadAsWindow(QWidget& window);
bool IsReadAsWindow(const QWidget& widget);

// The children of widget that a screen reader reads, in reading order: no windows, no
// looks of a style set and nothing read within another element.
QList<QWidget*> ReadChildrenOf(const QWidget& widget);
