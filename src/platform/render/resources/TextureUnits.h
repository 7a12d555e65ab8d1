#pragma once

// The texture units of a scene's passes beside the material's texture on unit 0: the
// outline band's edges, the background, the ring's picture, the two parts of its layer
// (under and before the globe) and its profile, which takes two units.
constexpr int kEdgeUnit = 1;
constexpr int kBackgroundUnit = 2;
constexpr int kRingUnit = 3;
constexpr int kRingUnderUnit = 4;
constexpr int kRingBeforeUnit = 5;
constexpr int kRingProfileUnit = 6;  // and 7
