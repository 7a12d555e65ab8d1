#pragma once

#include "ui/definition/Definition.h"

class QWidget;
class TElementClasses;
class TFmxObject;
class TPublished;

// The window a definition is built into: the window itself, the fields and handlers its
// class publishes, and the owner of its scene-side elements that are not in a 3D view
// (materials, animations at the top).
struct TBuildTarget {
  QWidget& Window;
  TPublished& Published;
  TFmxObject& Components;
};

// Creates the elements of definition in the target window, of the classes found in
// classes: every element with its parent (3D elements
// inside their 3D parent or the view's scene, 2D elements inside their parent widget,
// components and materials owned by the window), sets the window's published field of
// each element's name, then applies the window's and the elements' settings in
// definition order, then binds the events to the published handlers. A definition that
// names an unknown class, setting, event, handler or element, or leaves a published
// field without its element, ends the program with a message.
void BuildForm(const TBuildTarget& target, const TFormDefinition& definition,
               const TElementClasses& classes);
