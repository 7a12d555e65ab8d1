#!/usr/bin/env bash
# Configures (once) and builds Heliora 3D into build/ (or HELIORA_BUILD_DIR) with CMake
# and Ninja; HELIORA_CMAKE_OPTIONS adds options to the first configuration, and
# HELIORA_BUILD_TARGETS names the targets to build (default: all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BUILD_DIR:-$root/build}"

start=$SECONDS
if [[ ! -f "$build/build.ninja" ]]; then
  # shellcheck disable=SC2086 # the options are words of their own
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${HELIORA_CMAKE_OPTIONS:-}
fi
echo "build: configured in $((SECONDS - start)) s"
start=$SECONDS
# shellcheck disable=SC2086 # the targets are words of their own
cmake --build "$build" --parallel "$(nproc)" ${HELIORA_BUILD_TARGETS:+--target $HELIORA_BUILD_TARGETS}
echo "build: compiled in $((SECONDS - start)) s"
