#!/usr/bin/env bash
# CPU time the program and a bare Qt MDI program spend on the same pointer
# moves, each with 20 document windows, on one X server, in alternating rounds:
#   pointer-moves.sh <korvan> <floor> [rounds]
# Prints a row of the benchmark table: "row pointer-move ns <korvan per move> <floor per move> 1.2".
set -euo pipefail
korvan=$(realpath "$1")
floor=$(realpath "$2")
rounds=${3:-5}
moves=300
work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb HOME=$work XDG_CONFIG_HOME=$work/.config

window_named() { timeout 20 bash -c "until xdotool search --onlyvisible --name '$1' 2>/dev/null | head -n 1 | grep .; do sleep 0.1; done"; }
(cd "$work" && exec "$korvan") >/dev/null 2>&1 &
pids+=($!)
korvan_pid=$!
korvan_window=$(window_named 'KORVAN - KORVAN1')
xdotool windowsize --sync "$korvan_window" 1000 700 && xdotool windowmove --sync "$korvan_window" 0 0
xdotool windowfocus --sync "$korvan_window"
for _ in $(seq 19); do xdotool key --delay 30 ctrl+n; done
sleep 1
"$floor" 20 >/dev/null 2>&1 &
pids+=($!)
floor_pid=$!
floor_window=$(window_named 'Floor - Curve1')
xdotool windowsize --sync "$floor_window" 1000 700 && xdotool windowmove --sync "$floor_window" 0 0
sleep 1

# Time on the CPU in nanoseconds, all threads.
cpu_ns() { awk '{ s += $1 } END { print s }' /proc/"$1"/task/*/schedstat; }
round() {
  local pid=$1 window=$2 before
  xdotool windowraise "$window" windowfocus --sync "$window"
  sleep 0.5
  before=$(cpu_ns "$pid")
  for i in $(seq "$moves"); do xdotool mousemove $((200 + (i % 20) * 20)) $((200 + (i % 7) * 30)); done
  sleep 0.3
  echo $(( $(cpu_ns "$pid") - before ))
}
korvan_total=0
floor_total=0
for _ in $(seq "$rounds"); do
  korvan_total=$((korvan_total + $(round "$korvan_pid" "$korvan_window")))
  floor_total=$((floor_total + $(round "$floor_pid" "$floor_window")))
done
echo "row pointer-move ns $((korvan_total / (rounds * moves))) $((floor_total / (rounds * moves))) 1.2"
