#pragma once

class QWidget;

// How a 2D element is placed in its parent: where it was put (None), along the top edge
// at the parent's full width keeping its height (Top), or over what the Top ones leave
// (Client).
enum class TAlignLayout { None, Top, Client };

// Any widget can be aligned, also ones that are not 2D elements of this layer.
void SetAlignOf(QWidget& widget, TAlignLayout align);
TAlignLayout AlignOf(const QWidget& widget);

// Lays out the aligned children of parent in their order, then those of every descendant.
void RealignChildren(QWidget& parent);
