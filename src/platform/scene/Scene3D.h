#pragma once

#include <functional>

#include "scene/FmxObject.h"

// The root of a view's 3D elements. A redraw request from any element below ends here
// and is handed to the view, which merges requests into one frame.
class TScene3D : public TFmxObject {
 public:
  using TFmxObject::TFmxObject;

  void SetRedrawHandler(std::function<void()> handler) { FRedraw = std::move(handler); }
  void RequestRedraw() override {
    if (FRedraw) FRedraw();
  }

 private:
  std::function<void()> FRedraw;
};
