#!/usr/bin/env bash
# Configures (once) and builds Heliora 3D into build/ with CMake and Ninja.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BUILD_DIR:-$root/build}"

start=$SECONDS
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
echo "build: configured in $((SECONDS - start)) s"
start=$SECONDS
cmake --build "$build" --parallel "$(nproc)"
echo "build: compiled in $((SECONDS - start)) s"
