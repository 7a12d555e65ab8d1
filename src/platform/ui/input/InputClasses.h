#pragma once

class TElementClasses;

// The pointer, wheel and gesture events and the input settings in window definitions, on
// every widget.
void RegisterInputClasses(TElementClasses& classes);
