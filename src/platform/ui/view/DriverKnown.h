#pragma once

#include <functional>

// Settings made for one kind of OpenGL driver before any driver is loaded, settled once the
// first 3D view's context tells which driver it is. Each action is told whether the driver
// rasterises on the processor (false when no OpenGL context could be made).
void WhenDriverKnown(std::function<void(bool softwareRasteriser)> action);

// Runs the actions given so far, once each (TViewContext, when its first context is made or
// has failed).
void TellDriverKnown(bool softwareRasteriser);
