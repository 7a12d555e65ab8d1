#include "ui/application/LostDisplayExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <unistd.h>
#endif

namespace {

std::atomic<int> Watches{0};

#if defined(__GLIBC__)
// Registered once, when the first watch starts: later than the statics made before it, so
// it runs ahead of their destructors.
void EndAtOnceIfWatched(int status, void*) {
  if (Watches.load() == 0) return;
  std::fflush(nullptr);
  _exit(status);
}

void WatchExit() {
  static const bool watching = on_exit(EndAtOnceIfWatched, nullptr) == 0;
  static_cast<void>(watching);
}
#else
// Elsewhere no window system ends the process from under its loop.
void WatchExit() {}
#endif

}  // namespace

TLostDisplayExit::TLostDisplayExit() {
  WatchExit();
  ++Watches;
}

TLostDisplayExit::~TLostDisplayExit() { --Watches; }
