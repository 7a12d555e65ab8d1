#pragma once

#include <QStringList>

// Each prints its figures as table rows (see TableRow.h); programs are the viewer's builds
// to measure, alternated.
int ClickBench(const QStringList& programs);
int MotionBench(int runs, const QStringList& programs);
int StartBench(int runs, const QStringList& programs);

// The cores this process (and what it starts) may run on.
int CoresHeld();
