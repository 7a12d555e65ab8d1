#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct _XDisplay;

// A program's window watched from outside, on the X display the benchmark runs on: input
// sent as a user's devices send it (XTest: the server takes it for the pointer's and the
// keyboard's own), what reaches the window's pixels reported by the server as it draws
// them (X damage), and the screen's pixels read back. Times are the benchmark's monotonic
// clock at the moment each report is read.
class TScreenWatch {
 public:
  using TClock = std::chrono::steady_clock;

  struct TDamage {
    TClock::time_point When;
    QRect Area;  // window pixels, top row 0
  };

  TScreenWatch();
  ~TScreenWatch();
  TScreenWatch(const TScreenWatch&) = delete;
  TScreenWatch& operator=(const TScreenWatch&) = delete;

  // Watches the largest shown window of process pid (as _NET_WM_PID names it), waiting for
  // it up to timeoutMs; false when none came.
  bool Watch(qint64 pid, int timeoutMs);
  QSize WindowSize() const { return FSize; }

  // Input at window pixels; Press and Release take X's button numbers (1 left, 2 middle,
  // 3 right, 4 and 5 the wheel's notches).
  void MoveTo(QPoint at);
  void Press(int button);
  void Release(int button);
  void Click(QPoint at, int button);
  void Key(const char* keysymName);

  // The next damage report of the window before deadline, if any.
  std::optional<TDamage> NextDamage(TClock::time_point deadline);
  // Reads the reports of the next ms milliseconds; how many came.
  int Drain(int ms);

  // The window's pixels in area, as 0xRRGGBB values, row by row.
  std::vector<std::uint32_t> Grab(QRect area);

 private:
  void Flush();

  // Xlib's, kept out of this header: its macros clash with Qt's names.
  _XDisplay* FDisplay = nullptr;
  unsigned long FWindow = 0;
  QPoint FOrigin;  // of the window on the screen
  QSize FSize;
  unsigned long FDamage = 0;
  int FDamageEvent = 0;
};

// Milliseconds from one of the watch's times to another.
inline double MsBetween(TScreenWatch::TClock::time_point from,
                        TScreenWatch::TClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The mean difference of two grabs, in levels (0 to 255) per channel.
double MeanDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
