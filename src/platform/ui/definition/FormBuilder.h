#pragma once

#include "ui/definition/Definition.h"

class TForm;

// Creates the elements of definition in form: every element with its parent (3D elements
// inside their 3D parent or the view's scene, 2D elements inside their parent widget,
// components and materials owned by the window), sets the window's published field of
// each element's name, then applies the window's and the elements' settings in
// definition order, then binds the events to the published handlers. A definition that
// names an unknown class, setting, event, handler or element, or leaves a published
// field without its element, ends the program with a message.
void BuildForm(TForm& form, const TFormDefinition& definition);
