// The view in motion as the user meets it, on Earth, Saturn and Uranus, each in a viewer
// started anew and its spin switched off through the menu: a steady drag sent with XTest
// (a move every 10 ms for 3 s, the left button held) and a run of wheel notches (16, one
// every 100 ms, in and out). Frames are the window's X damage reports, those that come
// within 4 ms of each other counted as one; processor time is the process's, all its
// threads', from /proc, from the first input until 500 ms after the last; the longest gap
// is between frames from the drag's first frame to its end, and a notch's wait from the
// notch to its frame.
#include <cstdio>
#include <map>
#include <vector>

#include "Benches.h"
#include "ProcessFigures.h"
#include "TableRow.h"
#include "ViewerSession.h"

namespace {

using TClock = TScreenWatch::TClock;

struct TMotion {
  int Frames = 0;
  double ProcessorMsPerFrame = 0;
  double LongestGapMs = 0;  // between frames while dragging; the longest notch's wait
};

constexpr int kFrameGroupMs = 4;
constexpr int kAfterMs = 500;

struct TBody {
  const char* Name;
  int Index;
};
const TBody kBodies[] = {{"Earth", 0}, {"Saturn", 5}, {"Uranus", 6}};

// Counts the frames whose reports come until deadline; their first reports' times go to
// starts.
void Watch(TScreenWatch& screen, TClock::time_point deadline,
           std::vector<TClock::time_point>& starts, TClock::time_point& last) {
  while (const auto damage = screen.NextDamage(deadline)) {
    if (starts.empty() || MsBetween(last, damage->When) > kFrameGroupMs) {
      starts.push_back(damage->When);
    }
    last = damage->When;
  }
}

TMotion Drag(TViewerSession& session) {
  constexpr int kMoves = 300, kMoveMs = 10;
  TScreenWatch& screen = session.Screen();
  QPoint at = session.ViewMiddle() - QPoint(450, 150);
  screen.MoveTo(at);
  screen.Drain(300);
  const double startMs = session.ProcessorMs();
  std::vector<TClock::time_point> frames;
  TClock::time_point last;
  const TClock::time_point pressed = TClock::now();
  screen.Press(1);
  for (int move = 1; move <= kMoves; ++move) {
    at += QPoint(3, 1);
    screen.MoveTo(at);
    Watch(screen, pressed + std::chrono::milliseconds(move * kMoveMs), frames, last);
  }
  screen.Release(1);
  const TClock::time_point released = TClock::now();
  double gap = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i] <= released) gap = std::max(gap, MsBetween(frames[i - 1], frames[i]));
  }
  Watch(screen, released + std::chrono::milliseconds(kAfterMs), frames, last);
  const double usedMs = session.ProcessorMs() - startMs;
  return {int(frames.size()), usedMs / std::max<std::size_t>(1, frames.size()), gap};
}

TMotion Wheel(TViewerSession& session) {
  // In to the nearest step, out eight and in four: back where it began.
  const int notches[] = {4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4};
  constexpr int kNotchMs = 100;
  TScreenWatch& screen = session.Screen();
  screen.MoveTo(session.ViewMiddle() + QPoint(300, 200));
  screen.Drain(300);
  const double startMs = session.ProcessorMs();
  std::vector<TClock::time_point> frames;
  TClock::time_point last;
  double longestWait = 0;
  for (int button : notches) {
    const TClock::time_point sent = TClock::now();
    const std::size_t before = frames.size();
    screen.Press(button);
    screen.Release(button);
    Watch(screen, sent + std::chrono::milliseconds(kNotchMs), frames, last);
    const double wait = frames.size() > before ? MsBetween(sent, frames[before]) : kNotchMs;
    longestWait = std::max(longestWait, wait);
  }
  Watch(screen, TClock::now() + std::chrono::milliseconds(kAfterMs), frames, last);
  const double usedMs = session.ProcessorMs() - startMs;
  return {int(frames.size()), usedMs / std::max<std::size_t>(1, frames.size()), longestWait};
}

TMotion MedianOf(const std::vector<TMotion>& runs) {
  std::vector<double> frames, perFrame, gap;
  for (const TMotion& run : runs) {
    frames.push_back(run.Frames);
    perFrame.push_back(run.ProcessorMsPerFrame);
    gap.push_back(run.LongestGapMs);
  }
  return {int(Median(frames)), Median(perFrame), Median(gap)};
}

void PrintRow(const QString& what, const TMotion& body, const TMotion& earth, bool isEarth,
              const char* gapName, const char* target) {
  const QString figures = QStringLiteral("%1 frames / %2 ms / %3 ms")
                              .arg(body.Frames)
                              .arg(body.ProcessorMsPerFrame, 0, 'f', 1)
                              .arg(body.LongestGapMs, 0, 'f', 0);
  const QString floor = isEarth ? QStringLiteral("–")
                                : QStringLiteral("Earth %1 frames / %2 ms / %3 ms")
                                      .arg(earth.Frames)
                                      .arg(earth.ProcessorMsPerFrame, 0, 'f', 1)
                                      .arg(earth.LongestGapMs, 0, 'f', 0);
  const QString ratio = isEarth
                            ? QStringLiteral("–")
                            : QStringLiteral("%1 frames, %2 per frame")
                                  .arg(Ratio(body.Frames, earth.Frames),
                                       Ratio(body.ProcessorMsPerFrame, earth.ProcessorMsPerFrame));
  PrintTableRow(QStringLiteral("%1: frames / processor time per frame / %2").arg(what, gapName),
                figures, floor, ratio, target);
}

}  // namespace

int MotionBench(int runs, const QStringList& programs) {
  // [program][body] over the runs, alternating the programs within each run.
  std::map<QString, std::vector<std::vector<TMotion>>> drags, wheels;
  for (int run = 1; run <= runs; ++run) {
    for (const QString& program : programs) {
      drags[program].resize(std::size(kBodies));
      wheels[program].resize(std::size(kBodies));
      for (std::size_t b = 0; b < std::size(kBodies); ++b) {
        TViewerSession session(program, kBodies[b].Index);
        session.SetSpin(false);
        const TMotion drag = Drag(session), wheel = Wheel(session);
        std::printf(
            "run %d %s %s: drag %d frames, %.1f ms a frame, gap %.0f ms; wheel %d frames, "
            "%.1f ms a frame, longest wait %.0f ms\n",
            run, qPrintable(program), kBodies[b].Name, drag.Frames, drag.ProcessorMsPerFrame,
            drag.LongestGapMs, wheel.Frames, wheel.ProcessorMsPerFrame, wheel.LongestGapMs);
        std::fflush(stdout);
        drags[program][b].push_back(drag);
        wheels[program][b].push_back(wheel);
      }
    }
  }
  const QString cores = QStringLiteral("%1 cores").arg(CoresHeld());
  for (const QString& program : programs) {
    const QString label = programs.size() > 1 ? QStringLiteral(" [%1]").arg(program) : QString();
    const TMotion earthDrag = MedianOf(drags[program][0]),
                  earthWheel = MedianOf(wheels[program][0]);
    for (std::size_t b = 0; b < std::size(kBodies); ++b) {
      const QString body =
          QStringLiteral("%1, %2, median of %3%4").arg(kBodies[b].Name, cores).arg(runs).arg(label);
      PrintRow(QStringLiteral("Drag 3 s, %1").arg(body), MedianOf(drags[program][b]), earthDrag,
               b == 0, "longest gap", "≥ 0.8× frames, ≤ 1.5× per frame, gap ≤ 70 ms");
      PrintRow(QStringLiteral("16 wheel notches, %1").arg(body), MedianOf(wheels[program][b]),
               earthWheel, b == 0, "longest notch to frame", "≥ 0.8× frames, ≤ 1.5× per frame");
    }
  }
  return 0;
}
