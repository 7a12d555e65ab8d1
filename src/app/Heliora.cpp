// Heliora 3D: shows one celestial body at a time as a lit, spinning 3D globe.
#include "app/Program.h"

// The program reads no command line; main has the arguments all the same, as Qt's entry
// point on Windows calls it with them.
int main(int, char**) { return RunProgram(); }
