#!/usr/bin/env bash
# Runs a command inside a private headless Wayland session: weston's headless backend with
# its software renderer, 1920x1080 or the size in HELIORA_SCREEN_SIZE, on a socket and in
# a runtime folder of its own, so that several of these can run side by side. The command
# runs with Qt's Wayland platform.
# Usage: wayland.sh COMMAND [ARGS...]
set -euo pipefail

tmp=$(mktemp -d)
chmod 700 "$tmp"
cleanup() {
  [[ -n "${weston_pid:-}" ]] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

size="${HELIORA_SCREEN_SIZE:-1920x1080}"
export XDG_RUNTIME_DIR="$tmp"
socket="heliora-$$"
weston --backend=headless-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
  --socket="$socket" --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
# The compositor is up once its socket is there.
for _ in $(seq 1 200); do
  [[ -S "$tmp/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$tmp/weston.log" >&2; exit 1; }
  sleep 0.05
done
[[ -S "$tmp/$socket" ]] || { echo "wayland: weston did not start" >&2; cat "$tmp/weston.log" >&2; exit 1; }

export WAYLAND_DISPLAY="$socket"
unset DISPLAY
export QT_QPA_PLATFORM=wayland
"$@"
