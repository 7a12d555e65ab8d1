#!/usr/bin/env bash
# Installs what is missing, builds Heliora 3D and its tests with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer into build-sanitize/, and runs every test
# headless. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export HELIORA_BUILD_DIR="${HELIORA_TEST_BUILD_DIR:-$root/build-sanitize}"
export HELIORA_CMAKE_OPTIONS="-DCMAKE_BUILD_TYPE=Sanitize -DHELIORA_SANITIZE=ON -DHELIORA_BENCHMARKS=OFF"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

start=$SECONDS
# Each test that needs a screen starts its own private display (scripts/headless.sh).
ctest --test-dir "$HELIORA_BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 900
echo "test: ran in $((SECONDS - start)) s"
