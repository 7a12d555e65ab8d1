#pragma once

#include <QString>

// The fourteen built-in bodies, each known by its body index: 0 Earth, 1 Mars, 2 Jupiter,
// 3 Mercury, 4 Neptune, 5 Saturn, 6 Uranus, 7 Venus, 8 Pluto, 9 Moon, 10 Sun,
// 11 Enceladus, 12 Io, 13 Europa. Entry i of the main window's image list is the map of
// body i.

constexpr int BodyCount = 14;

// The bodies drawn with a ring, and the view-rig rotation (degrees) that shows each ring.
constexpr int SaturnIndex = 5;
constexpr float SaturnTiltX = -5;
constexpr int UranusIndex = 6;
constexpr float UranusTiltX = -10;
constexpr float UranusTiltZ = -97;

// The name in the caption and on the body's button; bodyIndex is 0 to 13.
QString BodyName(int bodyIndex);

// The body's eleven values, in the order of the field labels, joined by line feeds.
QString BodyValueText(int bodyIndex);

// The eleven field labels, each padded on the left with spaces to 17 characters, joined
// by line feeds: beside the value texts in the data table.
QString FieldLabelText();
