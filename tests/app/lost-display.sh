#!/usr/bin/env bash
# The display going away under the running program (a log-out, the X server or Wayland
# compositor ending) ends it with status 1, as Qt ends any program then: no signal, no
# core, no sanitizer report. Starts a display of its own, starts the program on it, ends
# the display at the moment given and checks how the program ended.
# Usage: lost-display.sh PROGRAM x11|wayland shown|approached
#   shown: as soon as the program's window is on the screen (X11) or 1 s after the start
#   (Wayland); approached: 4 s after that, with the camera's approach over and the globe
#   spinning.
set -uo pipefail
program=$1
desktop=$2
moment=$3
tmp=$(mktemp -d)
chmod 700 "$tmp"
cleanup() {
  for pid in ${viewer:-} ${wm:-} ${server:-}; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "lost-display: $*"
  echo "--- the program's output:"
  cat "$tmp/out"
  exit 1
}

start_x11() {
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >"$tmp/server.log" 2>&1 &
  server=$!
  read -r number <"$tmp/display"
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 1 200); do
    xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break
    sleep 0.05
  done
}

start_wayland() {
  export XDG_RUNTIME_DIR="$tmp"
  weston --backend=headless-backend.so --use-pixman --width=1920 --height=1080 \
    --socket=lost --idle-time=0 >"$tmp/server.log" 2>&1 &
  server=$!
  for _ in $(seq 1 200); do
    [[ -S "$tmp/lost" ]] && break
    sleep 0.05
  done
  export WAYLAND_DISPLAY=lost QT_QPA_PLATFORM=wayland
  unset DISPLAY
}

# X11: the program's window among the window manager's clients; Wayland offers no such view.
wait_until_shown() {
  if [[ "$desktop" == wayland ]]; then
    sleep 1
    return
  fi
  for _ in $(seq 1 1200); do
    for window in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true); do
      xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $viewer\$" && return
    done
    kill -0 "$viewer" 2>/dev/null || fail "the program ended before its window was shown"
    sleep 0.05
  done
  fail "the program's window was not shown within 60 s"
}

case "$desktop" in
  x11) start_x11 ;;
  wayland) start_wayland ;;
  *) echo "lost-display: no desktop '$desktop'"; exit 2 ;;
esac
"$program" >"$tmp/out" 2>&1 &
viewer=$!
wait_until_shown
[[ "$moment" == approached ]] && sleep 4
kill -0 "$viewer" 2>/dev/null || fail "the program ended before its display went away"
kill "$server"
wait "$server" 2>/dev/null
server=

# A loaded machine's sanitizer build may take a while to notice.
for _ in $(seq 1 1200); do
  kill -0 "$viewer" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$viewer" 2>/dev/null && fail "the program still runs 60 s after its display went away"
wait "$viewer"
status=$?
viewer=
if grep -qE 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|SUMMARY: ' "$tmp/out"; then
  fail "a sanitizer report at the end"
fi
[[ $status -eq 1 ]] || fail "ended with status $status, not 1"
echo "lost-display: $desktop, display gone once $moment: ended with status 1, nothing reported"
