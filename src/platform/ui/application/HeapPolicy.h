#pragma once

// On a software rasteriser, blocks of 2 MiB and more are mapped apart and handed back to the
// system when freed. Such a driver keeps every texture and target in the process's heap;
// with the C library's sliding threshold, a large block freed once raises it, the next ones
// come from the heap and stay resident after they are freed (a frame-sized target a body,
// some 30 MiB at 3840 x 2160); and a ring's layer, two pictures of some 3 MiB each at
// 1920 x 1080, would stay resident after its body is left. A graphics card's driver keeps
// those in the card's memory: there the C library's own threshold stays. So is a threshold
// the user set (MALLOC_MMAP_THRESHOLD_). Call before the Qt application object is made; the
// threshold is set once the driver is known (see WhenDriverKnown), before the first frame.
void KeepLargeBlocksApart();
