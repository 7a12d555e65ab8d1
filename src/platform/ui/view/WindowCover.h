#pragma once

#include <QObject>
#include <QSet>

class QWindow;

// Whether a top-level window is wholly covered by other windows, where the window system
// says so: X11 tells a window that asks for it when it is fully obscured (without a
// compositing manager; with one, a window never is). Elsewhere a window is never covered.
// Minimised and unmapped windows are told apart by Qt's own exposure instead.
class TWindowCover : public QObject {
  Q_OBJECT

 public:
  // The watcher of the application; null without a Qt application.
  static TWindowCover* Shared();

  // From now on, window's cover is followed (asked again for a window whose native window
  // was made anew).
  void Watch(QWindow& window);
  bool IsCovered(const QWindow& window) const;

 signals:
  // A watched window became wholly covered or is partly seen again.
  void CoverChanged();

 private:
  explicit TWindowCover(QObject* parent);
  class TFilter;
  friend class TFilter;
  void SetCovered(quint32 nativeWindow, bool covered);

  TFilter* FFilter = nullptr;
  QSet<quint32> FCovered;
};
