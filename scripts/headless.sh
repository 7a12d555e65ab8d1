#!/usr/bin/env bash
# Runs a command inside a private headless X display (Xvfb, 1920x1080 or the size in
# HELIORA_SCREEN_SIZE, 24 bits) with a small window manager, so that several of these can
# run side by side.
# Usage: headless.sh COMMAND [ARGS...]
set -euo pipefail

tmp=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${x_pid:-}" ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 "${HELIORA_SCREEN_SIZE:-1920x1080}x24" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
x_pid=$!
read -r number <"$tmp/display"
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
# Wait until the window manager is fully up (openbox sets its theme property last),
# so that every window is managed and full screen works at once.
for _ in $(seq 1 200); do
  xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break
  sleep 0.05
done

"$@"
