/*
 * Fixes glibc's mmap threshold when a software rasteriser is reported; without glibc the function
 * does nothing.
 */
#include "ui/application/HeapPolicy.h"

#include <QtGlobal>

#include "ui/view/DriverKnown.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  if (qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")) return;
  WhenDriverKnown([](bool softwareRasteriser) {
    // 2 * 1,048,576 = 2,097,152 bytes.
    constexpr int kLargeBlock = 2 << 20;
    if (softwareRasteriser) mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  });
#endif
}
