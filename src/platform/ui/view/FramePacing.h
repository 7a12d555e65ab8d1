#pragma once

// How soon a frame may follow the one before. Never sooner than the screen refreshes;
// and while frames follow each other, no sooner than keeps the process's processor time
// (every thread, the OpenGL driver's included) under kShareOfACore of one core, unless
// that would show fewer than kLeastFramesPerSecond. On a software rasteriser a spinning
// globe then shows a smooth 30 frames a second or more without keeping the cores busy;
// on a GPU a frame costs the processor little and the screen's refresh decides.
class TFramePacing {
 public:
  static constexpr double kShareOfACore = 0.45;
  static constexpr int kLeastFramesPerSecond = 30;

  // Told as each frame begins.
  void FrameBegins();
  // The same, with the process's processor time and the monotonic time, both in
  // milliseconds, as they are now.
  void FrameBegins(double processorMs, double wallMs);
  // The least time from one frame's beginning to the next one's, in milliseconds.
  int IntervalMs(int refreshIntervalMs) const;

 private:
  double FWallMsAtFrame = -1;
  double FProcessorMsAtFrame = 0;
  // Processor time spent from one frame's beginning to the next, smoothed over frames.
  double FProcessorMsPerFrame = 0;
};
