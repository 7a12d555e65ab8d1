#pragma once

namespace bake {

// Gradient noise in three dimensions, about -1..1, smooth and repeatable
// (the same seed gives the same field). Sampled on the unit sphere it gives
// maps without seams or polar pinching.
class Noise {
 public:
  explicit Noise(unsigned seed);

  double at(double x, double y, double z) const;

  // Fractal sum of `octaves` layers, each twice the frequency and `gain`
  // times the amplitude of the one before; normalised to about -1..1.
  double fractal(double x, double y, double z, int octaves, double gain = 0.5) const;

 private:
  double gradient(int hash, double x, double y, double z) const;
  unsigned char permutation_[512];
};

}  // namespace bake
