#pragma once

#include <QString>
#include <QStringList>

// Each runs on the shown main window of a TMainWindowSession and prints its rows of the
// summary table.

// First and second selection of every body, each from the click to the end of the frame
// that shows it, with the spin off and the approach over.
void SwitchBench();

// Frames drawn and animation-clock wake-ups in 10 s with the spin off and the approach
// over.
void IdleBench();

// Peak resident memory once every body has been shown, against floorKib (the floor
// program's peak) plus the bytes of the pictures the program then holds.
void MemoryBench(double floorKib);

// Processor time and frames in 10 s of the spin with the main window shown, minimised and
// wholly covered by another window, on desktop (a name for the rows), its frames through
// the OpenGL widget when openGL says so, as on a GPU.
void UnseenBench(const QString& desktop, bool openGL);

// Resident memory once the pictures ahead are decoded and uploaded, against the same after
// every body has been shown twice.
void RevisitBench();

// The built-in pictures that showing body (0 to 13) needs: its map, and its ring picture
// if it has one.
QStringList BodyPictures(int body);
