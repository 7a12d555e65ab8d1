// The first seconds of a start as the user sees them, from outside the process: once the
// first frame is on the screen, the window's damage for 8 s (the camera approach, the spin,
// and what the viewer does meanwhile between frames: the pictures decoded and uploaded
// ahead, the rings drawn ahead), frames being damage reports that come within 4 ms of each
// other counted as one. The longest gap between frames, and when it came, the median of
// the runs.
#include <cstdio>
#include <optional>
#include <vector>

#include "Benches.h"
#include "ProcessFigures.h"
#include "TableRow.h"
#include "ViewerSession.h"

namespace {

using TClock = TScreenWatch::TClock;

constexpr int kWatchMs = 8000;
constexpr int kFrameGroupMs = 4;

struct TStartGap {
  double Ms = 0;
  double AtMs = 0;  // after the watch began, at the first frame
};

TStartGap LongestGap(const QString& program) {
  TViewerSession session(program, -1, 0);
  TScreenWatch& screen = session.Screen();
  const TClock::time_point start = TClock::now();
  const TClock::time_point deadline = start + std::chrono::milliseconds(kWatchMs);
  TStartGap longest;
  std::optional<TClock::time_point> last;
  while (const auto damage = screen.NextDamage(deadline)) {
    const double gap = last ? MsBetween(*last, damage->When) : 0;
    if (gap > kFrameGroupMs && gap > longest.Ms) longest = {gap, MsBetween(start, damage->When)};
    last = damage->When;
  }
  return longest;
}

}  // namespace

int StartBench(int runs, const QStringList& programs) {
  std::vector<std::vector<double>> gaps(programs.size());
  for (int run = 1; run <= runs; ++run) {
    for (int p = 0; p < programs.size(); ++p) {
      const TStartGap gap = LongestGap(programs[p]);
      std::printf("run %d %s: longest gap %.0f ms, %.2f s after the first frame\n", run,
                  qPrintable(programs[p]), gap.Ms, gap.AtMs / 1000);
      std::fflush(stdout);
      gaps[p].push_back(gap.Ms);
    }
  }
  for (int p = 0; p < programs.size(); ++p) {
    const QString label =
        programs.size() > 1 ? QStringLiteral(" [%1]").arg(programs[p]) : QString();
    PrintTableRow(QStringLiteral("Start, the first 8 s on the screen, %1 cores: longest gap "
                                 "between frames (median of %2)%3")
                      .arg(CoresHeld())
                      .arg(runs)
                      .arg(label),
                  Milliseconds(Median(gaps[p])), "–", "–", "≤ 70 ms");
  }
  return 0;
}
