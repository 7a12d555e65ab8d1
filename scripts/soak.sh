#!/usr/bin/env bash
# The long soak: seeded random user input on the real main window (clicks, drags, wheel
# notches, pinches, double clicks, keys, the context menu's commands with the real save
# dialog now and then), on the read-back path of the frames and on the OpenGL-widget path
# as on a GPU, in an optimised build (build-heapcheck/) under glibc's heap checks. Not part
# of the test command: a million events take the better part of an hour.
# Prints, for each path, the events, the time taken and every kind of failure and warning
# with how often it came; exits non-zero if either run failed.
# Usage: soak.sh [EVENTS [SEED]]   (default 1000000 events, the tests' own seed)
#   HELIORA_SOAK_PATHS: the paths to run, "readback opengl" by default; side by side where
#   the machine has four processors or more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_HEAPCHECK_BUILD_DIR:-$root/build-heapcheck}"
events=${1:-1000000}
seed=${2:-20261214}
paths=${HELIORA_SOAK_PATHS:-readback opengl}
logs="$build/soak"

bash "$root/scripts/install-deps.sh" test
HELIORA_BUILD_DIR="$build" \
  HELIORA_CMAKE_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DHELIORA_HEAP_CHECKS=ON -DHELIORA_BENCHMARKS=OFF" \
  HELIORA_BUILD_TARGETS="soak_tests" \
  bash "$root/scripts/build.sh"
mkdir -p "$logs"

soak() {
  local path=$1
  local log="$logs/$path.log"
  local start=$SECONDS status=0
  # A day at most for the one test function.
  HELIORA_TEST_FRAME_PATH="$path" HELIORA_SOAK_EVENTS="$events" HELIORA_SOAK_SEED="$seed" \
    QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=xcb \
    bash "$root/scripts/headless.sh" /usr/bin/env LD_PRELOAD=libc_malloc_debug.so.0 \
    GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.perturb=165 \
    "$build/tests/soak/soak_tests" randomInputKeepsTheWindowWhole >"$log" 2>&1 || status=$?
  echo "$path $status $((SECONDS - start))" >"$log.result"
}

# The kinds of what a run said beyond its own progress: failures, warnings, the heap
# checks' and the system's messages, each with its count.
kinds() {
  grep -vE '^(PASS   |QINFO  : .*soak:|Totals:|\*\*\*\*\*|Config:)' "$1" |
    sed -E 's/SoakTests::[A-Za-z]+\(\) //; s/0x[0-9a-f]+/0x…/g' | sort | uniq -c | sort -rn
}

pids=()
for path in $paths; do
  if [[ $(nproc) -ge 4 ]]; then
    soak "$path" &
    pids+=($!)
  else
    soak "$path"
  fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

failed=0
for path in $paths; do
  read -r _ status seconds <"$logs/$path.log.result"
  echo "soak: $path path: $events events, seed $seed, $seconds s, status $status"
  kinds "$logs/$path.log" | sed 's/^/soak:   /'
  [[ $status -eq 0 ]] || failed=1
done
echo "soak: the whole logs are in $logs"
exit "$failed"
