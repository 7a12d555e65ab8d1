#!/usr/bin/env bash
# Runs a test program of a sanitizer build; when it fails only because LeakSanitizer's
# tracer itself crashed while stopping the threads at exit ("LeakSanitizer has
# encountered a fatal error", no test failed, no leak or other report), runs it once more.
# Any real failure, leak or sanitizer report fails as it is.
# Usage: rerun-after-tracer-crash.sh COMMAND [ARGS...]
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]] &&
  grep -q 'LeakSanitizer has encountered a fatal error' "$output" &&
  ! grep -qE '^FAIL!|ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|detected memory leaks' "$output"; then
  echo "rerun-after-tracer-crash: LeakSanitizer's tracer crashed at exit; running once more"
  "$@"
  status=$?
fi
exit "$status"
