#pragma once

class QRectF;
class QWidget;

// How a 2D element is placed in its parent: where it was put (None), along the top edge
// at the parent's full width keeping its height (Top), or over what the Top ones leave
// (Client).
enum class TAlignLayout { None, Top, Client };

// A widget that keeps its own bounds in single-precision logical pixels (a 2D element of
// this layer): aligned to the top it keeps that height, even while its parent is too small
// to show it, and it is placed by its bounds. Any other widget keeps its present height and
// is placed at the rounded rectangle.
class TAlignedBounds {
 public:
  virtual float Height() const = 0;
  virtual void SetBounds(const QRectF& bounds) = 0;

 protected:
  ~TAlignedBounds() = default;
};

// Any widget can be aligned, also ones that are not 2D elements of this layer.
void SetAlignOf(QWidget& widget, TAlignLayout align);
TAlignLayout AlignOf(const QWidget& widget);

// Lays out the aligned children of parent in their order, then those of every descendant.
void RealignChildren(QWidget& parent);
