#!/usr/bin/env bash
# Builds the benchmarks in a release configuration and runs them:
#   bash scripts/bench.sh [start-up runs, default 15]
# 1. the profile's computation and drawing against the bare library and painter
#    calls, with ratios;
# 2. the Window menu with 200 document windows against a bare three-item menu,
#    interleaved in one process, with the ratio of their medians;
# 3. --info, which measures the profile, against --version, which only starts
#    the program, as whole processes in turn;
# 4. the program's cold start to its first paint against a floor program on bare
#    Qt, alternating, with the ratios of the median wall time and peak memory.
#    The program is told to exit after its first paint with the environment
#    variable KORVAN_EXIT_AFTER_FIRST_PAINT=1; it runs on a virtual X server when
#    Xvfb is there, otherwise on Qt's offscreen platform.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build="$root/build-bench"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVAN_BUILD_BENCH=ON -DKORVAN_BUILD_TESTS=OFF

"$build/bench/korvan_bench"

echo
echo "--info against --version, whole processes:"
"$build/bench/korvan_command_pair_runner" 200 \
  "$build/src/korvan" --info --thickness 12 --camber 4 -- "$build/src/korvan" --version

home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config KORVAN_EXIT_AFTER_FIRST_PAINT=1
if command -v Xvfb >/dev/null; then
  Xvfb :77 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:77 QT_QPA_PLATFORM=xcb
  sleep 1
else
  export QT_QPA_PLATFORM=offscreen
fi
echo
env -u KORVAN_EXIT_AFTER_FIRST_PAINT "$build/bench/korvan_window_menu_bench"
echo
echo "Cold start to first paint ($QT_QPA_PLATFORM):"
"$build/bench/korvan_startup_runner" "$runs" "$build/src/korvan" "$build/bench/korvan_startup_floor"
