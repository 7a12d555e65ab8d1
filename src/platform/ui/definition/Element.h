#pragma once

#include <QObject>
#include <type_traits>

#include "scene/FmxObject.h"

// An element of a window: either a scene-side object (3D element, material, animation)
// or a Qt object (the window itself, a 2D element, a non-visual component).
struct TElement {
  TFmxObject* Object = nullptr;
  QObject* QtObject = nullptr;

  // The element as T, or null when it is not one.
  template <class T>
  T* As() const {
    if constexpr (std::is_base_of_v<TFmxObject, T>) {
      return dynamic_cast<T*>(Object);
    } else {
      return dynamic_cast<T*>(QtObject);
    }
  }
};
