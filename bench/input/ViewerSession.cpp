/*
 * Starts the viewer with its own environment, waits for output on its stderr, then attaches the
 * screen watch to its window by process id. Any failure on the way ends the benchmark through
 * qFatal.
 */
#include "ViewerSession.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

#include "ProcessFigures.h"

namespace {

constexpr int kFirstFrameTimeoutMs = 120000;

}  // namespace

TViewerSession::TViewerSession(const QString& program, int body, int settleMs) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HELIORA_TRACE_FIRST_FRAME", "1");
  if (body >= 0) environment.insert("HELIORA_TRACE_BODY", QString::number(body));
  environment.insert("MESA_SHADER_CACHE_DIR", FShaderCache.path());
  FProcess.setProcessEnvironment(environment);
  FProcess.setStandardOutputFile(QProcess::nullDevice());
  FProcess.setReadChannel(QProcess::StandardError);
  FProcess.start(program, {});
  if (!FProcess.waitForReadyRead(kFirstFrameTimeoutMs)) {
    qFatal("%s showed no frame", qPrintable(program));
  }
  if (!FScreen.Watch(FProcess.processId(), kFirstFrameTimeoutMs)) {
    qFatal("no window of %s", qPrintable(program));
  }
  QElapsedTimer clock;
  clock.start();
  // Both streams are emptied while settling, so that old damage reports do not reach the first
  // measurement and the viewer's output does not pile up.
  while (clock.elapsed() < settleMs) {
    FScreen.Drain(100);
    FProcess.readAllStandardError();
  }
  if (FProcess.state() != QProcess::Running) qFatal("%s ended", qPrintable(program));
}

TViewerSession::~TViewerSession() {
  FProcess.kill();
  // Waits for the end so that the process is gone before the members' destruction removes its
  // shader cache directory.
  FProcess.waitForFinished();
}

double TViewerSession::ProcessorMs() const { return ::ProcessorMs(FProcess.processId()); }

QPoint TViewerSession::ViewMiddle() const {
  const QSize size = const_cast<TScreenWatch&>(FScreen).WindowSize();
  return {size.width() / 2, size.height() / 2};
}

void TViewerSession::SetSpin(bool on) {
  const QSize size = FScreen.WindowSize();
  // Away from the globe, its ring and the panel.
  FScreen.Click(QPoint(size.width() * 3 / 4, size.height() * 3 / 4), 3);
  FScreen.Drain(500);
  FScreen.Key("Down");
  FScreen.Key("Return");
  // Takes up the reports of the menu closing; only those of the following second tell whether the
  // view moves.
  FScreen.Drain(700);
  const int reports = FScreen.Drain(1000);
  if (on != (reports > 0)) {
    qFatal("the spin did not turn %s through the menu (%d damage reports in 1 s)",
           on ? "on" : "off", reports);
  }
}
