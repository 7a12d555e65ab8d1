#pragma once

#include <functional>

// Runs an event loop (run) that a test expects to end by itself. Should it still run after
// limitMs, stop is called and the event loop is told to exit, so that a loop that never
// ends fails its test at once instead of hanging until the test function's time runs out.
// True when the loop ended by itself.
bool EndsWithin(int limitMs, const std::function<void()>& run, const std::function<void()>& stop);
