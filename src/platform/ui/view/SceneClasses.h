#pragma once

class TElementClasses;

// The 3D view, 3D elements, materials and float animations in window definitions.
void RegisterSceneClasses(TElementClasses& classes);
