/*
 * Shuffles a table of byte values once per seed, then uses it to hash the eight lattice corners
 * around a point into gradients and blends them. Sampling only reads that table, so one object can
 * serve rows painted in parallel.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace bake {
namespace {

double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double a, double b, double t) { return a + t * (b - a); }

}  // namespace

Noise::Noise(unsigned seed) {
  unsigned char values[256];
  std::iota(values, values + 256, 0);
  std::shuffle(values, values + 256, std::mt19937(seed));
  // Stored twice so that at() needs no masking when it adds a coordinate to an entry: the largest
  // index is 255 + 255 + 1 = 511.
  for (int i = 0; i < 512; ++i) permutation_[i] = values[i & 255];
}

double Noise::gradient(int hash, double x, double y, double z) const {
  const int h = hash & 15;
  const double u = h < 8 ? x : y;
  const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

double Noise::at(double x, double y, double z) const {
  // Floor rather than truncation keeps the cells continuous below zero: x = -0.25 lies in cell -1,
  // masked to 255, with remainder 0.75.
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int X = int(fx) & 255, Y = int(fy) & 255, Z = int(fz) & 255;
  x -= fx;
  y -= fy;
  z -= fz;
  const double u = fade(x), v = fade(y), w = fade(z);
  const unsigned char* p = permutation_;
  const int a = p[X] + Y, aa = p[a] + Z, ab = p[a + 1] + Z;
  const int b = p[X + 1] + Y, ba = p[b] + Z, bb = p[b + 1] + Z;
  return lerp(
      lerp(lerp(gradient(p[aa], x, y, z), gradient(p[ba], x - 1, y, z), u),
           lerp(gradient(p[ab], x, y - 1, z), gradient(p[bb], x - 1, y - 1, z), u), v),
      lerp(lerp(gradient(p[aa + 1], x, y, z - 1), gradient(p[ba + 1], x - 1, y, z - 1), u),
           lerp(gradient(p[ab + 1], x, y - 1, z - 1), gradient(p[bb + 1], x - 1, y - 1, z - 1), u),
           v),
      w);
}

// Needs at least one octave, as total is the divisor.
double Noise::fractal(double x, double y, double z, int octaves, double gain) const {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * at(x, y, z);
    total += amplitude;
    amplitude *= gain;
    x *= 2;
    y *= 2;
    z *= 2;
  }
  return sum / total;
}

}  // namespace bake
