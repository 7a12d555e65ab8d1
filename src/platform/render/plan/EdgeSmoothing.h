#pragma once

// How a frame smooths the scene's edges. FourSamples: four samples a pixel everywhere,
// averaged. Band: one sample a pixel, with the globe's outline smoothed by a thin band to
// what four samples give there, for a fraction of the work; frames that a band cannot
// smooth fall back to four samples. None: one sample a pixel and no smoothing, what a
// band leaves as it is (to compare with).
enum class TEdgeSmoothing { Band, FourSamples, None };
