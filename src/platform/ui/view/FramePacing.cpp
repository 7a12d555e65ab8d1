#include "ui/view/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// Frames further apart than this do not follow each other: the time between them says
// nothing of what a frame costs.
constexpr double kFollowingFramesMs = 100;

double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

}  // namespace

void TFramePacing::FrameBegins() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  FrameBegins(ProcessorMs(), double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6);
}

void TFramePacing::FrameBegins(double processorMs, double wallMs) {
  if (FWallMsAtFrame >= 0 && wallMs - FWallMsAtFrame < kFollowingFramesMs) {
    const double spent = processorMs - FProcessorMsAtFrame;
    FProcessorMsPerFrame =
        FProcessorMsPerFrame == 0 ? spent : 0.8 * FProcessorMsPerFrame + 0.2 * spent;
  }
  FWallMsAtFrame = wallMs;
  FProcessorMsAtFrame = processorMs;
}

int TFramePacing::IntervalMs(int refreshIntervalMs) const {
  // A millisecond under the interval of kLeastFramesPerSecond: the timer that starts a
  // frame fires a little late.
  const int slowest = 1000 / kLeastFramesPerSecond - 1;
  const int budgeted = int(std::ceil(FProcessorMsPerFrame / kShareOfACore));
  return std::max(refreshIntervalMs, std::min(budgeted, slowest));
}
