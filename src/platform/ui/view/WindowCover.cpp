#include "ui/view/WindowCover.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

// The X11 window system is asked directly; without it (on Windows, say) no window counts
// as covered, and Qt's exposure alone tells when there is nothing to draw.
#ifdef HELIORA_X11
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Whether the window manager marks nativeWindow hidden in its _NET_WM_STATE.
bool MarkedHidden(xcb_connection_t* connection, xcb_window_t nativeWindow, xcb_atom_t state,
                  xcb_atom_t hidden) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, nativeWindow, state, XCB_ATOM_ATOM, 0, 32),
      nullptr);
  if (!reply) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
  const bool marked = std::find(atoms, atoms + count, hidden) != atoms + count;
  std::free(reply);
  return marked;
}

}  // namespace

// Reads the visibility notices of the X server, and the changes of the window manager's
// state of a window, among the events Qt receives.
class TWindowCover::TFilter : public QAbstractNativeEventFilter {
 public:
  explicit TFilter(TWindowCover& cover) : FCover(cover) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & 0x7F;
    if (kind == XCB_VISIBILITY_NOTIFY) {
      const auto* notice = static_cast<const xcb_visibility_notify_event_t*>(message);
      FCover.SetObscured(notice->window, notice->state == XCB_VISIBILITY_FULLY_OBSCURED);
    } else if (kind == XCB_PROPERTY_NOTIFY) {
      const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
      if (notice->atom == FCover.FState && FCover.FWatched.contains(notice->window)) {
        FCover.ReadHidden(notice->window);
      }
    }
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
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  FState = Atom(connection, "_NET_WM_STATE");
  FStateHidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
  FFilter = new TFilter(*this);
  qGuiApp->installNativeEventFilter(FFilter);
  connect(this, &QObject::destroyed, [filter = FFilter] {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(filter);
    delete filter;
  });
}

// Adds visibility and property changes to the events the native window reports, keeping
// Qt's own, and reads the window manager's state as it is now.
void TWindowCover::Watch(QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !FFilter) return;
  const auto native = xcb_window_t(window.winId());
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, native), nullptr);
  if (!attributes) return;
  const quint32 mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE |
                       XCB_EVENT_MASK_PROPERTY_CHANGE;
  std::free(attributes);
  xcb_change_window_attributes(connection, native, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  FWatched.insert(native);
  ReadHidden(native);
}

void TWindowCover::ReadHidden(quint32 nativeWindow) {
  SetHidden(nativeWindow, MarkedHidden(X11Connection(), nativeWindow, FState, FStateHidden));
}
#else
TWindowCover::TWindowCover(QObject* parent) : QObject(parent) {}

void TWindowCover::Watch(QWindow&) {}

void TWindowCover::ReadHidden(quint32) {}
#endif

bool TWindowCover::IsCovered(const QWindow& window) const {
  if (!window.handle()) return false;
  const auto native = quint32(window.winId());
  return FObscured.contains(native) || FHidden.contains(native);
}

namespace {

// Whether set changed, now holding nativeWindow or not as in is.
bool Place(QSet<quint32>& set, quint32 nativeWindow, bool in) {
  if (set.contains(nativeWindow) == in) return false;
  if (in) {
    set.insert(nativeWindow);
  } else {
    set.remove(nativeWindow);
  }
  return true;
}

}  // namespace

void TWindowCover::SetObscured(quint32 nativeWindow, bool obscured) {
  if (Place(FObscured, nativeWindow, obscured)) emit CoverChanged();
}

void TWindowCover::SetHidden(quint32 nativeWindow, bool hidden) {
  if (Place(FHidden, nativeWindow, hidden)) emit CoverChanged();
}
