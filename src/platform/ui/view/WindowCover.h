#pragma once

#include <QObject>
#include <QSet>

class QWindow;

// Whether nobody sees a top-level window, where the X11 window system says so and Qt does
// not: the X server tells a window that asks for it when it is fully obscured (without a
// compositing manager; with one, a window never is), and a window manager may keep a
// minimised window mapped and mark it only _NET_WM_STATE_HIDDEN (KWin keeping thumbnails
// of minimised windows, which leaves WM_STATE Normal, so that Qt still calls it shown).
// Elsewhere a window is never covered: unmapped windows and other window systems are told
// apart by Qt's own exposure and window state instead.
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
  // A watched window became wholly covered or hidden, or is partly seen again.
  void CoverChanged();

 private:
  explicit TWindowCover(QObject* parent);
  class TFilter;
  friend class TFilter;
  // nativeWindow's state, as the window system last told it.
  void SetObscured(quint32 nativeWindow, bool obscured);
  void SetHidden(quint32 nativeWindow, bool hidden);
  void ReadHidden(quint32 nativeWindow);

  TFilter* FFilter = nullptr;
  // The atoms of the window manager's state and of its mark of a hidden window.
  quint32 FState = 0;
  quint32 FStateHidden = 0;
  QSet<quint32> FWatched;
  QSet<quint32> FObscured;
  QSet<quint32> FHidden;
};
