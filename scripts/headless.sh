#!/usr/bin/env bash
# Runs a command inside a private headless X display (Xvfb, 1920x1080 or the size in
# HELIORA_SCREEN_SIZE, 24 bits) with a window manager, so that several of these can run
# side by side: openbox, or the one HELIORA_WINDOW_MANAGER names, mutter (GNOME's), kwin
# (Plasma's) or kwin-thumbnails (Plasma's keeping thumbnails of minimised windows), all
# compositing, each with a session bus and settings folders of its own.
# Usage: headless.sh COMMAND [ARGS...]
set -euo pipefail

tmp=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -s "$tmp/bus.pid" ]] && kill "$(cat "$tmp/bus.pid")" 2>/dev/null || true
  [[ -n "${x_pid:-}" ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
start_display() {
  rm -f "$tmp/display"
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "${HELIORA_SCREEN_SIZE:-1920x1080}x24" -nolisten tcp \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  x_pid=$!
  read -r number <"$tmp/display"
  export DISPLAY=":$number"
}

# The window manager's name on the window its _NET_SUPPORTING_WM_CHECK gives.
window_manager_name() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*$') || return 0
  xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p'
}

# GNOME's and Plasma's window managers talk to their desktop over a session bus and keep
# settings: theirs are made here, and the command keeps the caller's.
start_desktop_window_manager() {
  mkdir -p "$tmp/config" "$tmp/cache" "$tmp/data" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  rm -f "$tmp/bus"
  dbus-daemon --session --fork --address="unix:path=$tmp/bus" --print-pid=3 3>"$tmp/bus.pid"
  env DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus" XDG_CONFIG_HOME="$tmp/config" \
    XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime" "$@" \
    >"$tmp/window-manager.log" 2>&1 &
  wm_pid=$!
}

start_window_manager() {
  case "$window_manager" in
    openbox)
      openbox --sm-disable >"$tmp/window-manager.log" 2>&1 &
      wm_pid=$!
      ;;
    mutter) start_desktop_window_manager mutter --x11 --replace --sm-disable ;;
    kwin) start_desktop_window_manager kwin_x11 --replace ;;
    kwin-thumbnails)
      # Plasma's "Keep window thumbnails: Always": a minimised window stays mapped and is
      # only marked hidden.
      mkdir -p "$tmp/config"
      printf '[Compositing]\nHiddenPreviews=6\n' >"$tmp/config/kwinrc"
      start_desktop_window_manager kwin_x11 --replace
      ;;
  esac
}

# Waits until the window manager is fully up (openbox sets its theme property last), so
# that every window is managed and full screen works at once; fails if it ends first.
window_manager_up() {
  for _ in $(seq 1 400); do
    if [[ "$(window_manager_name)" == "$expected" ]]; then
      [[ "$expected" != Openbox ]] && return 0
      xprop -root _OB_THEME 2>/dev/null | grep -q '=' && return 0
    fi
    kill -0 "$wm_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

window_manager=${HELIORA_WINDOW_MANAGER:-openbox}
case "$window_manager" in
  openbox) expected=Openbox ;;
  mutter) expected=Mutter ;;
  kwin | kwin-thumbnails) expected=KWin ;;
  *) echo "headless: no window manager '$window_manager'" >&2; exit 2 ;;
esac
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# On a machine busy with many displays a window manager now and then cannot open the new
# one: it is tried on a display made anew.
for attempt in 1 2 3; do
  start_display
  start_window_manager
  window_manager_up && break
  echo "headless: $window_manager did not start on $DISPLAY (attempt $attempt)" >&2
  cat "$tmp/window-manager.log" "$tmp/xvfb.log" >&2
  ((attempt < 3)) || exit 1
  kill "$wm_pid" "$x_pid" 2>/dev/null || true
  [[ -s "$tmp/bus.pid" ]] && kill "$(cat "$tmp/bus.pid")" 2>/dev/null || true
  wait "$wm_pid" "$x_pid" 2>/dev/null || true
done

"$@"
