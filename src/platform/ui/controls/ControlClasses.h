#pragma once

class TElementClasses;

// The 2D elements in window definitions, and the settings that any widget takes.
void RegisterControlClasses(TElementClasses& classes);
