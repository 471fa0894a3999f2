#!/usr/bin/env bash
# The lock-key panes on a real X server: they follow Caps Lock pressed in the
# window, and pointer moves cost the server nothing on their account.
#   lock-keys.sh <build dir> <work dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
. "$(dirname "$0")/x-session.sh"
fresh_home
start_x
display=${DISPLAY#:}

# Every request the program sends passes through xtrace on a display of its own.
reserve_display $((display + 1))
fake=$reserved_display
xtrace -n -k -d ":$display" -D ":$fake" -o "$work/requests.log" >/dev/null 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$fake" ] && break; sleep 0.1; done

cd "$work/home"
DISPLAY=":$fake" "$build/src/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1' 60) || fail "no main window"
xdotool windowsize --sync "$main" 800 500 && xdotool windowmove --sync "$main" 0 0
xdotool windowfocus --sync "$main"
sleep 1

# The right end of the status line, where CAP stands while Caps Lock is on.
panes() { import -window "$main" -gravity SouthEast -crop 240x22+0+0 +repage "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = "0" ]; }
# Waits up to five seconds for the panes to look (or not look) like a picture.
until_panes() {
  local want=$1 picture=$2 like=$3
  for _ in $(seq 25); do
    sleep 0.2
    panes "$picture"
    if same "$picture" "$like"; then [ "$want" = like ] && return 0; else [ "$want" = unlike ] && return 0; fi
  done
  return 1
}
sleep 0.5
panes off
xdotool key Caps_Lock
until_panes unlike on off || fail "Caps Lock on did not show in the status line"
xdotool key Caps_Lock
until_panes like off-again off || fail "Caps Lock off did not clear the status line"

# Pointer moves over the drawing: requests counted while they happen.
requests() { grep -c ':<:' "$work/requests.log" || true; }
xdotool mousemove 400 300
sleep 1
first=$(requests)
for i in $(seq 40); do xdotool mousemove $((300 + (i % 2) * 40)) $((250 + i)); sleep 0.05; done
sleep 1
last=$(requests)
sed -n "$((first + 1)),${last}p" "$work/requests.log" >"$work/during-moves.log"
grep -q -i -E 'XKEYBOARD|InternAtom' "$work/during-moves.log" &&
  fail "pointer moves asked the server for lock keys: $(grep -c -i -E 'XKEYBOARD|InternAtom' "$work/during-moves.log") requests"
[ $((last - first)) -lt 40 ] || fail "40 pointer moves sent $((last - first)) requests"
echo "lock keys: Caps Lock shown and cleared; 40 pointer moves sent $((last - first)) requests"
