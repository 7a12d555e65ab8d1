#pragma once

#include <functional>

// A float property of an element reached by name (see TFmxObject::FindFloatProperty):
// what animations read and write.
struct TFloatProperty {
  std::function<float()> Get;
  std::function<void(float)> Set;

  explicit operator bool() const { return Get && Set; }
};
