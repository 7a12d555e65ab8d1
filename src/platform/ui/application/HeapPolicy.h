#pragma once

// Blocks of 4 MiB and more are mapped apart and handed back to the system when freed. A
// software rasteriser keeps every texture and target in the process's heap; with the C
// library's sliding threshold, a large block freed once raises it, the next ones come from
// the heap and stay resident after they are freed (a frame-sized target a body, some 30 MiB
// at 3840 x 2160). A threshold the user set (MALLOC_MMAP_THRESHOLD_) is kept. Call before
// anything large is allocated.
void KeepLargeBlocksApart();
