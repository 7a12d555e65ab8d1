#!/usr/bin/env bash
# Started where there is no display, the program says so in one line naming what it
# tried and ends with status 1, not with Qt's advice to reinstall it and an abort.
# Usage: no-display.sh PROGRAM
set -uo pipefail
program=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
failures=0

# expect NAME LINE ENVIRONMENT...: the program run with only that environment's display
# settings says LINE and nothing else, and ends with status 1.
expect() {
  local name=$1 line=$2
  shift 2
  local out status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>&1)
  status=$?
  if [[ $status -eq 1 && "$out" == "$line" ]]; then
    echo "no-display: $name: status 1, \"$out\""
    return
  fi
  echo "no-display: $name: status $status, said:"
  echo "$out"
  echo "no-display: expected status 1 and: $line"
  failures=$((failures + 1))
}

said="heliora3d: no graphical display:"
expect "nothing named" "$said neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
expect "an X11 display not there" \
  "$said could not connect to the X11 display \":199\" (DISPLAY)" DISPLAY=:199
expect "a Wayland display not there" \
  "$said could not connect to the Wayland display \"nothere\" (WAYLAND_DISPLAY); no X11 display is named (DISPLAY is not set)" \
  WAYLAND_DISPLAY=nothere
expect "Wayland asked for and not there" \
  "$said could not connect to the Wayland display \"nothere\" (WAYLAND_DISPLAY)" \
  WAYLAND_DISPLAY=nothere QT_QPA_PLATFORM=wayland
# The platforms a Qt has differ between machines; the line names them after the semicolon.
out=$(env -u WAYLAND_DISPLAY DISPLAY=:199 QT_QPA_PLATFORM=nosuch XDG_RUNTIME_DIR="$runtime" \
  "$program" 2>&1)
status=$?
if [[ $status -eq 1 && "$out" == "$said there is no platform \"nosuch\" (QT_QPA_PLATFORM); the platforms there are: "*xcb* &&
  $(wc -l <<<"$out") -eq 1 ]]; then
  echo "no-display: a platform that does not exist: status 1, \"$out\""
else
  echo "no-display: a platform that does not exist: status $status, said:"
  echo "$out"
  failures=$((failures + 1))
fi
exit $((failures > 0))
