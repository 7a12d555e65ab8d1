#pragma once

class TElementClasses;

// Registers the classes of every element that window definitions can hold, from every part
// of this layer; the window's own class is the window's to add.
void RegisterElementClasses(TElementClasses& classes);
