#include "ui/view/WindowCover.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

// The X11 window system is asked directly; without it (on Windows, say) no window counts
// as covered, and Qt's exposure alone tells when there is nothing to draw.
#ifdef HELIORA_X11
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <cstdlib>

namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

// Reads the visibility notices of the X server among the events Qt receives.
class TWindowCover::TFilter : public QAbstractNativeEventFilter {
 public:
  explicit TFilter(TWindowCover& cover) : FCover(cover) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* notice = static_cast<const xcb_visibility_notify_event_t*>(message);
    FCover.SetCovered(notice->window, notice->state == XCB_VISIBILITY_FULLY_OBSCURED);
    return false;  // Qt may want it too
  }

 private:
  TWindowCover& FCover;
};
#endif

TWindowCover* TWindowCover::Shared() {
  if (!qGuiApp) return nullptr;
  // Owned by the application object; a later application gets a cover of its own.
  static QPointer<TWindowCover> cover;
  if (!cover) cover = new TWindowCover(qGuiApp);
  return cover;
}

#ifdef HELIORA_X11
TWindowCover::TWindowCover(QObject* parent) : QObject(parent) {
  if (!X11Connection()) return;
  FFilter = new TFilter(*this);
  qGuiApp->installNativeEventFilter(FFilter);
  connect(this, &QObject::destroyed, [filter = FFilter] {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(filter);
    delete filter;
  });
}

// Adds visibility changes to the events the native window reports, keeping Qt's own.
void TWindowCover::Watch(QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !FFilter) return;
  const auto native = xcb_window_t(window.winId());
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, native), nullptr);
  if (!attributes) return;
  const quint32 mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  std::free(attributes);
  xcb_change_window_attributes(connection, native, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
}
#else
TWindowCover::TWindowCover(QObject* parent) : QObject(parent) {}

void TWindowCover::Watch(QWindow&) {}
#endif

bool TWindowCover::IsCovered(const QWindow& window) const {
  return window.handle() && FCovered.contains(quint32(window.winId()));
}

void TWindowCover::SetCovered(quint32 nativeWindow, bool covered) {
  if (FCovered.contains(nativeWindow) == covered) return;
  if (covered) {
    FCovered.insert(nativeWindow);
  } else {
    FCovered.remove(nativeWindow);
  }
  emit CoverChanged();
}
