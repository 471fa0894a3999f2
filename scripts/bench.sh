#!/usr/bin/env bash
# Builds the benchmarks in a release configuration, measures the program
# against floors that do the same work on bare Qt or the bare library, each
# pair in alternating runs within this run, and prints one table:
#   bash scripts/bench.sh [runs of each whole command, default 15]
# A benchmark reports by printing lines of the form
#   row <measure> <unit> <KORVAN> <floor> <goal>
# where goal is the largest ratio KORVAN / floor the measure may have, or -
# for none; every such line becomes a row of the table. Everything else the
# benchmarks print goes to build-bench/bench.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build="$root/build-bench"
"$root/scripts/install-deps.sh" >&2
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVAN_BUILD_BENCH=ON -DKORVAN_BUILD_TESTS=OFF >&2
korvan="$build/src/korvan"
bench="$build/bench"

work=$(mktemp -d)
xvfb=
openbox=
cleanup() {
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config

# A display of our own, taken from the free ones; Xvfb names it once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

log="$build/bench.log"
: >"$log"
rows="$work/rows"
measure() {
  echo "measuring: $*" >&2
  "$@" 2>>"$log" | tee -a "$log" | { grep '^row ' || true; } >>"$rows"
}

measure "$bench/korvan_bench"
# start_up <measure> [--memory]: the program's start to its first paint and the floor's.
start_up() {
  local name=$1
  shift
  measure env KORVAN_EXIT_AFTER_FIRST_PAINT=1 "$bench/korvan_command_pair_runner" "$@" "$runs" "$name" 1.10 \
    "$korvan" -- "$bench/korvan_startup_floor"
}
start_up start-up --memory
# The same under a window manager, as users start it: the manager takes the
# mapping of each window, its frame and every property it reads (titles, the
# program's icons) in turn with the program's own requests to the server.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox=$!
for _ in $(seq 100); do
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] && break
  sleep 0.1
done
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] || { echo "openbox did not start" >&2; exit 1; }
start_up start-up-openbox
kill "$openbox"
wait "$openbox" 2>/dev/null || true
openbox=
measure "$bench/korvan_command_pair_runner" $((runs * 8)) info-vs-version 1.3 \
  "$korvan" --info --thickness 12 --camber 4 -- "$korvan" --version
# An opened trailing edge's lift takes two panel solves on top of the exact
# measurement; the same --info with the cusp is its floor.
measure "$bench/korvan_command_pair_runner" $((runs * 8)) info-opened-vs-sharp - \
  "$korvan" --info --thickness 12 --camber 4 --angle 3 --chord 200 --te-thickness 0.8 -- \
  "$korvan" --info --thickness 12 --camber 4 --angle 3
# The SVG floor writes the program's text, taken from a copy made here.
"$korvan" --export "$work/text.svg" --chord 1000
measure "$bench/korvan_command_pair_runner" $((runs * 8)) svg-1000mm 1.3 \
  "$korvan" --export "$work/korvan.svg" --chord 1000 -- "$bench/korvan_svg_floor" "$work/text.svg" "$work/floor.svg"
measure "$bench/korvan_command_pair_runner" $((runs * 8)) svg-1000mm-vs-plain-write - \
  "$korvan" --export "$work/korvan.svg" --chord 1000 -- "$bench/korvan_plain_write_floor" "$work/text.svg" "$work/plain.svg"
measure "$bench/korvan_command_pair_runner" $((runs * 8)) svg-1000mm-vs-version - \
  "$korvan" --export "$work/korvan.svg" --chord 1000 -- "$korvan" --version
cmp -s "$work/korvan.svg" "$work/floor.svg" || echo "note: the SVG floor's file differs from the program's" >&2
# Each opening of a menu waits on the X server, and how long that takes follows
# where the scheduler puts the two processes: unpinned, the ratio moved between
# 1.6 and 1.9 from run to run with the load on the machine, pinned it stays
# within a few hundredths. So the server and this benchmark get a processor
# each for its run, the same for the program's menu and the bare ones.
server_cpu=$(($(nproc) - 1))
bench_cpu=$(($(nproc) - 2))
if [ "$bench_cpu" -ge 0 ] && taskset -c "$bench_cpu" true 2>/dev/null; then
  server_mask=$(taskset -p "$xvfb" | awk '{ print $NF }')
  taskset -a -pc "$server_cpu" "$xvfb" >/dev/null
  measure taskset -c "$bench_cpu" "$bench/korvan_window_menu_bench"
  taskset -a -p "$server_mask" "$xvfb" >/dev/null
else
  measure "$bench/korvan_window_menu_bench"
fi
measure bash "$root/bench/pointer/pointer-moves.sh" "$korvan" "$bench/korvan_mdi_floor"

echo
awk '
  function show(value, unit) { return sprintf(value == int(value) ? "%d %s" : "%.2f %s", value, unit) }
  BEGIN { printf "%-30s %14s %14s %7s %6s\n", "measure", "KORVAN", "floor", "ratio", "goal" }
  { printf "%-30s %14s %14s %7.2f %6s\n", $2, show($4, $3), show($5, $3), $4 / $5, $6 }
' "$rows"
