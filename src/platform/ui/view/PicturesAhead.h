#pragma once

#include <vector>

#include "scene/PictureHandle.h"

class QWidget;

// What a window offers the 3D view that fills it: the pictures that the window's elements
// may show later (its materials' textures, its image lists' pictures), which the view
// uploads ahead once it is shown (see TUploadAhead).
class TPicturesAhead {
 public:
  // The pictures for view to upload ahead; none when view does not fill the window.
  virtual std::vector<TPictureHandle> PicturesAheadFor(const QWidget& view) const = 0;

 protected:
  ~TPicturesAhead() = default;
};
