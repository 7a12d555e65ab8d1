#include "app/BodyCatalogue.h"

#include <QStringList>

// Non-ASCII signs are written as escapes so that they cannot be mistaken for look-alikes:
// \u00D7 multiplication sign, \u00B3 superscript three, \u00B2 superscript two, \u00B0
// degree sign, \u2212 minus sign (only in the rotation periods of Uranus and Venus).
// Negative powers of ten keep the ASCII hyphen-minus.

namespace {

constexpr const char16_t* kNames[BodyCount] = {
    u"Earth", u"Mars",  u"Jupiter", u"Mercury", u"Neptune",   u"Saturn", u"Uranus",
    u"Venus", u"Pluto", u"Moon",    u"Sun",     u"Enceladus", u"Io",     u"Europa",
};

constexpr int kFieldCount = 11;

// Mass, Volume, Diameter, Density, Surface Gravity, Rotation Period, Semi-major Axis,
// Orbital Period, Axial Tilt, Surface Pressure, Has Moons.
constexpr const char16_t* kValues[BodyCount][kFieldCount] = {
    {u"5.972\u00D710^24 kg", u"1.083\u00D710^12 km\u00B3", u"12,742 km", u"5.514 g/cm\u00B3",
     u"9.807 m/s\u00B2", u"23h 56m", u"149,598,023 km", u"365.256 d", u"23.439\u00B0",
     u"101.325 kPa", u"One"},
    {u"6.417\u00D710^23 kg", u"1.632\u00D710^11 km\u00B3", u"6792.4 km", u"3.9335 g/cm\u00B3",
     u"3.720 m/s\u00B2", u"24h 37m", u"227,939,200 km", u"686.971 d", u"25.19\u00B0", u"0.636 kPa",
     u"Two"},
    {u"1.898\u00D710^27 kg", u"1.431\u00D710^15 km\u00B3", u"142,984 km", u"1,326 kg/m\u00B3",
     u"24.79 m/s\u00B2", u"9h 55m", u"778.57 million km", u"4,332.59 d", u"3.13\u00B0", u"70 kPa",
     u"79"},
    {u"3.301\u00D710^23 kg", u"6.083\u00D710^10 km\u00B3", u"4880 km", u"5.427 g/cm\u00B3",
     u"3.7 m/s\u00B2", u"1407.5 h", u"57,909,050 km", u"87.969 d", u"0.034\u00B0", u"0", u"No"},
    {u"1.024\u00D710^26 kg", u"6.254\u00D710^13 km\u00B3", u"49,528 km", u"1.638 g/cm\u00B3",
     u"11.15 m/s\u00B2", u"16h 6m", u"4.50 billion km", u"60,182 d", u"28.32\u00B0", u"Unknown",
     u"14"},
    {u"5.6834\u00D710^26 kg", u"8.2713\u00D710^14 km\u00B3", u"120,536 km", u"0.687 g/cm\u00B3",
     u"10.44 m/s\u00B2", u"10h 33m", u"1,433 million km", u"10,759.22 d", u"26.73\u00B0",
     u"140 kPa", u"62"},
    {u"8.6810\u00D710^25 kg", u"6.833\u00D710^13 km\u00B3", u"51,118 km", u"1.27 g/cm\u00B3",
     u"8.69 m/s\u00B2", u"\u22120.71833 d", u"2,875.04 Gm", u"30,688.5 d", u"97.77\u00B0",
     u"Unknown", u"27"},
    {u"4.8675\u00D710^24 kg", u"9.2843\u00D710^11 km\u00B3", u"12,103 km", u"5.243 g/cm\u00B3",
     u"8.87 m/s\u00B2", u"\u2212243.025 d", u"108,208,000 km", u"224.701 d", u"2.64\u00B0",
     u"9.2 MPa", u"No"},
    {u"1.303\u00D710^22 kg", u"7.057\u00D710^9 km\u00B3", u"2376.6 km", u"1.854 g/cm\u00B3",
     u"0.620 m/s\u00B2", u"6.387 d", u"5.90638 billion km", u"90,560 d", u"122.53\u00B0", u"1.0 Pa",
     u"Five"},
    {u"7.342\u00D710^22 kg", u"2.1958\u00D710^10 km\u00B3", u"3476.2 km", u"3.344 g/cm\u00B3",
     u"1.62 m/s\u00B2", u"27.321 d", u"384,399 km", u"27.321 d", u"6.687\u00B0", u"10^-7Pa", u"No"},
    {u"1.9885\u00D710^30 kg", u"1.41\u00D710^18 km\u00B3", u"1,392,684 km", u"1.408 g/cm\u00B3",
     u"274 m/s\u00B2", u"25.05 d", u"2.7\u00D710^17 km", u"2.25\u00D710^8 yr", u"7.25\u00B0",
     u"None", u"No"},
    {u"1.08022\u00D710^20 kg", u"67,113,076 km\u00B3", u"504.2 km", u"1.609 g/cm\u00B3",
     u"0.113 m/s\u00B2", u"1.370 d", u"237,948 km", u"1.370 d", u"0\u00B0", u"Trace",
     u"Moon of Saturn"},
    {u"8.9319\u00D710^22 kg", u"2.53\u00D710^10 km\u00B3", u"3643.2 km", u"3.528 g/cm\u00B3",
     u"1.796 m/s\u00B2", u"1.769 d", u"421,700 km", u"1.769 d", u"0.05\u00B0", u"5..40 nbar",
     u"Moon of Jupiter"},
    {u"4.7998\u00D710^22 kg", u"1.593\u00D710^10 km\u00B3", u"3,121.6 km", u"3.013 g/cm\u00B3",
     u"1.314 m/s\u00B2", u"3.551 d", u"670,900 km", u"3.551 d", u"0.1\u00B0", u"10^-12 bar",
     u"Moon of Jupiter"},
};

constexpr const char16_t* kFieldLabels[kFieldCount] = {
    u"Mass:",
    u"Volume:",
    u"Diameter:",
    u"Density:",
    u"Surface Gravity:",
    u"Rotation Period:",
    u"Semi-major Axis:",
    u"Orbital Period:",
    u"Axial Tilt:",
    u"Surface Pressure:",
    u"Has Moons:",
};

// Every label line is this wide, so the right-aligned column ends flush.
constexpr int kLabelWidth = 17;

}  // namespace

QString BodyName(int bodyIndex) { return QString::fromUtf16(kNames[bodyIndex]); }

QString BodyValueText(int bodyIndex) {
  QStringList values;
  for (const char16_t* value : kValues[bodyIndex]) values << QString::fromUtf16(value);
  return values.join(u'\n');
}

QString FieldLabelText() {
  QStringList lines;
  for (const char16_t* label : kFieldLabels) {
    lines << QString::fromUtf16(label).rightJustified(kLabelWidth, u' ');
  }
  return lines.join(u'\n');
}
