#!/usr/bin/env bash
# Installs what is missing, builds Heliora 3D and runs every test headless.
# Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

start=$SECONDS
# Each test that needs a screen starts its own private display (scripts/headless.sh).
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
echo "test: ran in $((SECONDS - start)) s"
