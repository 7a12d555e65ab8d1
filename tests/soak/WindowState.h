#pragma once

#include <QSet>
#include <QString>

// Every named element of both windows (widgets, components, scene elements), by name and
// address: equal snapshots mean no element was created or destroyed in between.
QSet<QString> ElementSnapshot();

// What is wrong with the main window's state, or empty when all holds: the camera within
// its zoom bounds, the view rig's angles in [0, 360), and the caption, the data table, the
// globe's map and the ring all showing one and the same body.
QString BrokenInvariant();

// The body whose name the caption shows, or -1.
int ShownBody();
