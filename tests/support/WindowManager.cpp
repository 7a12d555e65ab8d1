#include "WindowManager.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Source indication of a request: 2, a pager or the user's own action.
constexpr std::uint32_t kFromUser = 2;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

void SendToRoot(QWindow& window, const char* type, const std::array<std::uint32_t, 5>& data) {
  xcb_connection_t* connection = Connection();
  QVERIFY2(connection, "no X11 connection");
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = xcb_window_t(window.winId());
  message.type = Atom(connection, type);
  for (std::size_t i = 0; i < data.size(); ++i) message.data.data32[i] = data[i];
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The name the running window manager gives itself; empty while none has named itself.
QByteArray WindowManagerName(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto property = [connection](xcb_window_t window, const char* name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, Atom(connection, name), XCB_ATOM_ANY, 0, 64),
        nullptr);
    QByteArray value;
    if (reply) {
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
  };
  const QByteArray check = property(root, "_NET_SUPPORTING_WM_CHECK");
  if (check.size() < int(sizeof(xcb_window_t))) return {};
  xcb_window_t window = 0;
  std::memcpy(&window, check.constData(), sizeof(window));
  const QByteArray name = property(window, "_NET_WM_NAME");
  if (name == "Openbox" && property(root, "_OB_THEME").isEmpty()) return {};
  return name;
}

}  // namespace

void WaitForWindowManager() {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  for (int attempt = 0; attempt < 200 && WindowManagerName(connection).isEmpty(); ++attempt) {
    QTest::qWait(25);
  }
}

// The atoms of a property of window; empty when it has none.
std::vector<xcb_atom_t> AtomsOf(xcb_connection_t* connection, QWindow& window, const char* name,
                                xcb_atom_t type) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, xcb_window_t(window.winId()), Atom(connection, name), type, 0, 32);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (!reply) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
  std::vector<xcb_atom_t> values(atoms, atoms + count);
  std::free(reply);
  return values;
}

namespace {

// Whether the window manager holds window and has state among its _NET_WM_STATE.
std::optional<bool> WindowManagerState(QWindow& window, const char* state) {
  xcb_connection_t* connection = Connection();
  if (!connection) return std::nullopt;
  // Qt writes _NET_WM_STATE itself until the window is mapped; the window manager holds
  // the window once it has given it its WM_STATE.
  const xcb_atom_t wmState = Atom(connection, "WM_STATE");
  if (AtomsOf(connection, window, "WM_STATE", wmState).empty()) return false;
  const std::vector<xcb_atom_t> states =
      AtomsOf(connection, window, "_NET_WM_STATE", XCB_ATOM_ATOM);
  return std::find(states.begin(), states.end(), Atom(connection, state)) != states.end();
}

}  // namespace

std::optional<bool> WindowManagerHoldsFullScreen(QWindow& window) {
  return WindowManagerState(window, "_NET_WM_STATE_FULLSCREEN");
}

std::optional<bool> WindowManagerHidesWindow(QWindow& window) {
  return WindowManagerState(window, "_NET_WM_STATE_HIDDEN");
}

void AskWindowManagerToLeaveFullScreen(QWindow& window) {
  constexpr std::uint32_t kRemove = 0;
  xcb_connection_t* connection = Connection();
  QVERIFY2(connection, "no X11 connection");
  SendToRoot(window, "_NET_WM_STATE",
             {kRemove, Atom(connection, "_NET_WM_STATE_FULLSCREEN"), 0, kFromUser, 0});
}

void AskWindowManagerToClose(QWindow& window) {
  SendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromUser, 0, 0, 0});
}

void AskWindowManagerToMinimise(QWindow& window) {
  constexpr std::uint32_t kIconic = 3;
  SendToRoot(window, "WM_CHANGE_STATE", {kIconic, 0, 0, 0, 0});
}

void AskWindowManagerToActivate(QWindow& window) {
  SendToRoot(window, "_NET_ACTIVE_WINDOW", {kFromUser, XCB_CURRENT_TIME, 0, 0, 0});
}
