#!/usr/bin/env bash
# Installs what is missing, builds the Heliora 3D viewer (no tests, no benchmarks) and
# starts it on your display. Without a display (no DISPLAY and no Wayland socket) it
# starts the viewer on a private headless display instead, waits for the opening camera
# approach to end, saves a picture of the screen and ends the viewer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BUILD_DIR:-$root/build}"

wayland_socket="${XDG_RUNTIME_DIR:-/nonexistent}/${WAYLAND_DISPLAY:-wayland-0}"
has_display=false
[[ -n "${DISPLAY:-}" || -S "$wayland_socket" ]] && has_display=true

if $has_display; then
  bash "$root/scripts/install-deps.sh" build
else
  bash "$root/scripts/install-deps.sh" build headless
fi
HELIORA_BUILD_DIR="$build" \
  HELIORA_CMAKE_OPTIONS="-DBUILD_TESTING=OFF -DHELIORA_BENCHMARKS=OFF ${HELIORA_CMAKE_OPTIONS:-}" \
  HELIORA_BUILD_TARGETS=heliora3d \
  bash "$root/scripts/build.sh"

if $has_display; then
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
