#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "ScreenWatch.h"

// One run of the viewer on the benchmark's display, started anew and watched from
// outside: its window's damage, its processor time, input sent to it. Each run has an
// empty shader cache of its own (Mesa keeps the shaders it compiles on disk), as a first
// run on a machine has: what the driver compiles on first use is paid in every run.
class TViewerSession {
 public:
  // Starts program showing body (its index; -1 the body it starts with) and waits for its
  // first frame, then settleMs for its camera approach and its pictures decoded ahead.
  // The camera approach (3 s) and the decoding ahead are over by then.
  static constexpr int kSettleMs = 15000;
  explicit TViewerSession(const QString& program, int body = -1, int settleMs = kSettleMs);
  ~TViewerSession();
  TViewerSession(const TViewerSession&) = delete;
  TViewerSession& operator=(const TViewerSession&) = delete;

  TScreenWatch& Screen() { return FScreen; }
  // All its threads' processor time so far, in ms.
  double ProcessorMs() const;
  // The middle of the view, where the globe is.
  QPoint ViewMiddle() const;

  // Switches the spin off or on through the context menu, as a user does (right click,
  // Down to its first item, Auto-rotate, and Return), and checks that the view then stays
  // still or moves.
  void SetSpin(bool on);

 private:
  QTemporaryDir FShaderCache;
  QProcess FProcess;
  TScreenWatch FScreen;
};
