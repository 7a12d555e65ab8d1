#include "Rings.h"

#include "RadialProfile.h"

namespace bake {
namespace {

constexpr int kSize = 4096;

// Saturn, from the inner faint ring outwards. The main ring peaks at exactly
// 189 on a narrow crest at 0.71; elsewhere it stays below that.
std::vector<RingBand> saturnBands() {
  const Rgb blueGreyIn{95, 90, 115}, blueGreyOut{145, 140, 145};
  const Rgb warmIn{170, 161, 158}, warmOut{203, 196, 192};
  const Rgb crestIn{190, 182, 178}, crestOut{191, 183, 179};
  const Rgb hairline{118, 124, 148};
  // clang-format off
  // from, to, alpha control points, ringlets, min and max alpha, inner and outer colour
  return {
      {0.526, 0.657, {{0.526, 5}, {0.60, 40}, {0.64, 95}, {0.657, 140}}, 8, 5, 140,
       blueGreyIn, blueGreyOut},
      {0.657, 0.7088, {{0.657, 150}, {0.69, 172}, {0.7088, 184}}, 5, 150, 186, warmIn, crestIn},
      {0.7088, 0.7112, {{0.7088, 189}, {0.7112, 189}}, 0, 189, 189, crestIn, crestOut},
      {0.7112, 0.834, {{0.7112, 184}, {0.76, 168}, {0.80, 178}, {0.834, 152}}, 6, 150, 186,
       crestOut, warmOut},
      {0.834, 0.857, {{0.834, 75}, {0.840, 42}, {0.846, 39}, {0.850, 68}, {0.853, 45},
                      {0.857, 62}}, 3, 39, 75, {108, 112, 117}, {126, 126, 133}},
      {0.857, 0.970, {{0.857, 118}, {0.88, 137}, {0.92, 120}, {0.933, 100}, {0.936, 94},
                      {0.94, 124}, {0.97, 100}}, 5, 94, 137, {132, 129, 138}, {164, 160, 162}},
      {0.970, 0.993, {{0.970, 6}, {0.98, 3}, {0.993, 4}}, 3, 0, 9, {120, 124, 140},
       {120, 124, 140}},
      {0.993, 0.998, {{0.993, 14}, {0.998, 14}}, 0, 14, 14, hairline, hairline},
  };
  // clang-format on
}

// A narrow ringlet of one grey level.
RingBand greyRinglet(double from, double to, double alpha, double grey) {
  const Rgb level{grey, grey, grey};
  return {from, to, {{from, alpha}, {to, alpha}}, 0, 0, 255, level, level};
}

// Uranus: narrow neutral-grey ringlets, the clear gap 0.9125..0.9475 and the
// widest ring outermost with a sharp outer edge. The brightest ringlet reaches 74.
std::vector<RingBand> uranusBands() {
  // clang-format off
  return {
      {0.807, 0.815, {{0.807, 40}, {0.811, 67}, {0.815, 48}}, 0, 0, 67, {140, 140, 140},
       {147, 147, 147}},
      greyRinglet(0.8225, 0.825, 14, 139),
      greyRinglet(0.835, 0.8375, 19, 141),
      {0.845, 0.8725, {{0.845, 9}, {0.8725, 45}}, 4, 9, 45, {137, 137, 137}, {147, 147, 147}},
      {0.8825, 0.8875, {{0.8825, 60}, {0.8842, 74}, {0.8858, 74}, {0.8875, 60}}, 0, 0, 74,
       {146, 146, 146}, {146, 146, 146}},
      greyRinglet(0.900, 0.9025, 26, 144),
      greyRinglet(0.9075, 0.910, 21, 142),
      {0.950, 0.978, {{0.950, 5}, {0.978, 60}}, 3, 5, 60, {180, 180, 180}, {254, 254, 254}},
  };
  // clang-format on
}

}  // namespace

QImage makeSaturnRing() { return drawRingSystem(kSize, {0, 0}, saturnBands()); }

// The Uranus system's centre sits 3.7 px right of and 5.2 px below the picture's.
QImage makeUranusRing() { return drawRingSystem(kSize, {3.7, 5.2}, uranusBands()); }

}  // namespace bake
