// A click on a body's button timed as the user meets it: from the XTest click sent on the
// display to the first damage report of the window after which the globe's middle shows
// the new body, read back from the screen. Every body twice in a fixed order, in a viewer
// started anew for each spin setting: with the spin off (switched off through the menu, so
// the first round finds a process that has drawn nothing but its start) and on.
#include <cstdio>
#include <vector>

#include "Benches.h"
#include "ProcessFigures.h"
#include "TableRow.h"
#include "ViewerSession.h"

namespace {

struct TBodyButton {
  const char* Name;
  int Index;
  QPoint Middle;  // window pixels at display scale 1
};

// As the main window's definition places them: the panel at (40, 40), each button
// 80 x 26 at its place in the panel; Earth, the body shown at start, comes last.
const TBodyButton kOrder[] = {
    {"Mars", 1, {112, 237}},    {"Jupiter", 2, {112, 277}},    {"Mercury", 3, {112, 117}},
    {"Neptune", 4, {224, 117}}, {"Saturn", 5, {112, 317}},     {"Uranus", 6, {224, 77}},
    {"Venus", 7, {112, 157}},   {"Pluto", 8, {224, 157}},      {"Moon", 9, {224, 197}},
    {"Sun", 10, {112, 77}},     {"Enceladus", 11, {224, 237}}, {"Io", 12, {224, 277}},
    {"Europa", 13, {224, 317}}, {"Earth", 0, {112, 197}}};
constexpr int kBodies = int(std::size(kOrder));

constexpr int kTimeoutMs = 2000;
constexpr int kHoverMs = 300;
// The least change of the globe's middle, in levels a channel, that tells a new body
// from a spin's step or two.
constexpr double kLeastChange = 4;

using TClock = TScreenWatch::TClock;

// Milliseconds from the click to the frame that shows the body; -1 when none came.
double TimeClick(TViewerSession& session, const TBodyButton& button) {
  TScreenWatch& screen = session.Screen();
  const QRect patch(session.ViewMiddle() - QPoint(12, 12), QSize(24, 24));
  screen.MoveTo(button.Middle);
  const std::vector<std::uint32_t> before = screen.Grab(patch);
  screen.Drain(kHoverMs);
  const std::vector<std::uint32_t> reference = screen.Grab(patch);
  // A spinning globe moves on its own: the change must stand well above its steps.
  const double threshold = std::max(kLeastChange, MeanDifference(before, reference));
  const TClock::time_point clicked = TClock::now();
  screen.Press(1);
  screen.Release(1);
  const TClock::time_point deadline = clicked + std::chrono::milliseconds(kTimeoutMs);
  while (const auto damage = screen.NextDamage(deadline)) {
    if (!damage->Area.intersects(patch)) continue;
    const double change = MeanDifference(reference, screen.Grab(patch));
    if (change <= threshold) continue;
    const double ms = MsBetween(clicked, damage->When);
    std::printf("click %s: %.1f ms (its middle changed %.1f levels; the spin's 300 ms %.1f)\n",
                button.Name, ms, change, threshold);
    screen.Drain(kHoverMs);
    return ms;
  }
  std::printf("click %s: no frame within %d ms\n", button.Name, kTimeoutMs);
  return -1;
}

// Two rounds in one viewer started anew: [round][body].
std::vector<std::vector<double>> Rounds(const QString& program, bool spinning) {
  TViewerSession session(program);
  if (!spinning) session.SetSpin(false);
  std::vector<std::vector<double>> rounds(2);
  for (auto& round : rounds) {
    for (const TBodyButton& button : kOrder) round.push_back(TimeClick(session, button));
  }
  return rounds;
}

QString Shown(double ms) { return ms < 0 ? QStringLiteral("none") : Milliseconds(ms); }

void PrintRows(const QString& label, const std::vector<std::vector<double>>& off,
               const std::vector<std::vector<double>>& on) {
  double worst = 0;
  for (int b = 0; b < kBodies; ++b) {
    PrintTableRow(QStringLiteral("Click → %1 shown, XTest to damage%2: spin off "
                                 "first / second, spin on first / second")
                      .arg(kOrder[b].Name, label),
                  QStringLiteral("%1 / %2, %3 / %4")
                      .arg(Shown(off[0][b]), Shown(off[1][b]), Shown(on[0][b]), Shown(on[1][b])),
                  "–", "–", "≤ 70 ms");
    for (const auto* rounds : {&off, &on}) {
      for (const auto& round : *rounds) worst = round[b] < 0 ? 1e9 : std::max(worst, round[b]);
    }
  }
  PrintTableRow(QStringLiteral("Click → body shown, from outside%1: slowest of all 56").arg(label),
                Shown(worst >= 1e9 ? -1 : worst), "–", "–", "≤ 70 ms");
}

}  // namespace

int ClickBench(const QStringList& programs) {
  for (const QString& program : programs) {
    QString label = QStringLiteral(", %1 cores").arg(CoresHeld());
    if (programs.size() > 1) label += QStringLiteral(" [%1]").arg(program);
    std::printf("%s: spin off\n", qPrintable(program));
    const auto off = Rounds(program, false);
    std::printf("%s: spin on\n", qPrintable(program));
    const auto on = Rounds(program, true);
    PrintRows(label, off, on);
  }
  return 0;
}
