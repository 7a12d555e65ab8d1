#include "ui/application/HeapPolicy.h"

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 2 << 20;
  if (!qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")) mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
