#pragma once

class TElementClasses;

// The classes that window definitions can name, by layer.
void RegisterFormClass(TElementClasses& classes);         // TForm
void RegisterSceneClasses(TElementClasses& classes);      // 3D view, 3D elements, materials
void RegisterControlClasses(TElementClasses& classes);    // 2D elements
void RegisterComponentClasses(TElementClasses& classes);  // image list, menus, dialogs
void RegisterInputClasses(TElementClasses& classes);      // pointer, wheel and gesture input
