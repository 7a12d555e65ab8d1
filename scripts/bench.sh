#!/usr/bin/env bash
# Measures Heliora 3D against floors measured in the same run and prints one table:
# launch to first frame (viewer against the floor program), clicks on the body buttons
# and the view in motion (a drag and wheel notches) as the user meets them, sent with
# XTest and seen as the window's damage from outside the process, frame cost, the
# spinning view's processor time per frame (against the floor program spinning), idle
# cost, what the spin costs while nobody sees the window on each desktop and peak
# memory; the launch, the clicks, the motion and the spin also on two cores (the whole
# headless session held to cores 0 and 1). Installs what is missing, builds an optimised
# tree of its own (build-bench/, or HELIORA_BENCH_DIR) and runs every benchmark on a
# private headless display (Xvfb, openbox unless another desktop is named, Mesa's
# software OpenGL). Each benchmark's full output goes to build-bench/bench-logs/. The
# figures are wall-clock times on a shared machine: compare the ratios, not the
# milliseconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HELIORA_BENCH_DIR:-$root/build-bench}"
logs="$build/bench-logs"

bash "$root/scripts/install-deps.sh" bench
start=$SECONDS
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHELIORA_BENCHMARKS=ON
fi
cmake --build "$build" --parallel "$(nproc)" \
  --target heliora3d heliora_floor launch_bench app_bench render_bench spin_bench input_bench
echo "bench: built in $((SECONDS - start)) s"
mkdir -p "$logs"

# Runs one benchmark on its own headless display (or in the session HELIORA_SESSION names,
# scripts/wayland.sh say); its table rows go to rows.txt.
run() {
  local name=$1
  shift
  echo "bench: $name"
  bash "${HELIORA_SESSION:-$root/scripts/headless.sh}" "$@" >"$logs/$name.log" 2>&1
  grep '^| ' "$logs/$name.log" >>"$logs/rows.txt" || true
}

# The same with the whole headless session (Xvfb, window manager, benchmark, viewer) held
# to two cores, as a two-core machine runs it; rows that do not say so are marked.
run_on_two_cores() {
  local name=$1
  shift
  echo "bench: $name"
  taskset -c 0,1 bash "$root/scripts/headless.sh" "$@" >"$logs/$name.log" 2>&1
  grep '^| ' "$logs/$name.log" | sed '/cores/!s/^| /| 2 cores: /' >>"$logs/rows.txt" || true
}

start=$SECONDS
: >"$logs/rows.txt"
run launch "$build/bench/launch/launch_bench" 7
floor_kib=$(sed -n 's/^floor-peak-rss-kib //p' "$logs/launch.log")
run clicks "$build/bench/input/input_bench" clicks
run motion "$build/bench/input/input_bench" motion 3
if (($(nproc) > 2)); then
  run_on_two_cores launch-2-cores "$build/bench/launch/launch_bench" 7
  run_on_two_cores clicks-2-cores "$build/bench/input/input_bench" clicks
  run_on_two_cores motion-2-cores "$build/bench/input/input_bench" motion 3
  run_on_two_cores spin-2-cores "$build/bench/spin/spin_bench" 3
fi
run frame "$build/bench/render/render_bench" --benchmark_filter=Frames
run spin "$build/bench/spin/spin_bench" 3
HELIORA_SCREEN_SIZE=3840x2160 run spin-large "$build/bench/spin/spin_bench" 3 "" bodies
run idle "$build/bench/app/app_bench" idle
run revisit "$build/bench/app/app_bench" revisit
HELIORA_SCREEN_SIZE=3840x2160 run revisit-large "$build/bench/app/app_bench" revisit
run memory "$build/bench/app/app_bench" memory "$floor_kib"
# The spin shown, covered and minimised on each desktop, on both paths of the frames.
for path in readback opengl; do
  for wm in openbox mutter kwin kwin-thumbnails; do
    HELIORA_WINDOW_MANAGER=$wm run "unseen-$wm-$path" "$build/bench/app/app_bench" unseen "$wm" "$path"
  done
  HELIORA_SESSION="$root/scripts/wayland.sh" run "unseen-weston-$path" \
    "$build/bench/app/app_bench" unseen weston "$path"
done
echo "bench: measured in $((SECONDS - start)) s"

echo
echo "| Figure | Heliora 3D | Floor | Ratio | Target |"
echo "|---|---|---|---|---|"
cat "$logs/rows.txt"
