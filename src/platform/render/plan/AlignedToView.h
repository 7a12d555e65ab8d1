#pragma once

#include <QMatrix4x4>

// The transform of a flat element (its own XZ plane) turned about its own Y axis so that
// its X axis points along the view frame's X axis laid into that plane (along Z where X
// stands upright on it): the same transform whatever it was turned by about that axis.
QMatrix4x4 AlignedToView(const QMatrix4x4& toView);
