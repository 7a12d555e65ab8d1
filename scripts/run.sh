#!/usr/bin/env bash
# Installs what is missing, builds Heliora 3D and starts it on your display.
# Without a display (no DISPLAY and no Wayland socket) it starts the viewer on a
# private headless display instead, waits for the opening camera approach to end,
# saves a picture of the screen and ends the viewer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

wayland_socket="${XDG_RUNTIME_DIR:-/nonexistent}/${WAYLAND_DISPLAY:-wayland-0}"
if [[ -n "${DISPLAY:-}" || -S "$wayland_socket" ]]; then
  exec "$build/src/app/heliora3d"
fi

picture="$root/screenshot-headless.png"
echo "run: no display found; starting the viewer headless"
bash "$root/scripts/headless.sh" bash -c '
  "$1" & viewer=$!
  sleep 6
  import -window root "$2"
  kill "$viewer"; wait "$viewer" 2>/dev/null || true
' _ "$build/src/app/heliora3d" "$picture"
echo "run: the screen as the viewer showed it is in $picture"
