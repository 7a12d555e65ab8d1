#pragma once

class TElementClasses;

// The classes of every element that window definitions can hold, from every part of this
// layer (the window's own class is the window's to add); registered on first use.
const TElementClasses& ElementClasses();
