#pragma once

#include <QImage>

namespace bake {

// Repairs of flaws that map sources carry along their columns: equirectangular
// maps, column x beside x - 1 and x + 1, the last column beside the first.

// Replaces the first or last column when it differs from its inner neighbour
// far more than neighbouring columns usually do (a dark or bright line left
// by the source's own resampling), with the mean of the two columns beside it.
void repairEdgeColumns(QImage& map);

// Removes a brightness step between column `column` - 1 and `column` (where
// two pieces of a mosaic meet): the step between the two columns on either
// side, row by row (smoothed over nearby rows), is spread out over `span`
// columns on either side, half on each.
void closeSeam(QImage& map, int column, int span);

}  // namespace bake
