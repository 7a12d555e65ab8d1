#pragma once

// Mesa's software rasteriser (llvmpipe) starts a rendering thread a processor. For frames
// the size of a globe's rectangle their start and hand-over cost more than they share:
// the same frames take 15 to 25 % more processor time with fifteen threads than with two.
// So it is given two, the number a two-processor machine gets anyway, unless the user set
// LP_NUM_THREADS. The driver reads it once, when it loads; once the driver is known (see
// WhenDriverKnown) the environment is the user's again, so that the programs the viewer
// starts (the browser) never get it. Other drivers do not read it. Call before the OpenGL
// driver is loaded, that is before the Qt application object is made.
void LimitSoftwareRendererThreads();
