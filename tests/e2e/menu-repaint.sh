#!/usr/bin/env bash
# Menus and popups open over the drawing without repainting it, on a real X
# server under a window manager with two document windows: the program logs
# each paint of a view, and no paint may come between a menu's opening and
# its closing with Esc.
#   menu-repaint.sh <build dir> <work dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
. "$(dirname "$0")/x-session.sh"
fresh_home
start_x
start_wm

cd "$work/home"
QT_LOGGING_RULES='korvan.view.paint.debug=true' "$build/src/korvan" >"$work/korvan.log" 2>&1 &
program=$!
main=$(window_named 'KORVAN - KORVAN1' 60) || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"
keys ctrl+n
window_named 'KORVAN - KORVAN2' 10 >/dev/null || fail "no second document window"
sleep 1

paints() { grep -c 'korvan.view.paint: painted' "$work/korvan.log" || true; }
# The program's windows on the screen: a menu's popup is one of them while it is open.
shown() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
[ "$(paints)" -gt 0 ] || fail "no paint of a view was logged: $(cat "$work/korvan.log")"
closed=$(shown)

# The keys that open each menu, and what it is; Esc twice leaves the popup and the menu bar.
while IFS='|' read -r opening what; do
  before=$(paints)
  keys $opening
  open=$(shown)
  [ "$open" -gt "$closed" ] || fail "$opening did not open $what"
  keys Escape
  keys Escape
  [ "$(shown)" -eq "$closed" ] || fail "Esc did not close $what"
  after=$(paints)
  [ "$after" -eq "$before" ] || fail "opening and closing $what repainted the drawing $((after - before)) times"
done <<'CASES'
alt+w|the Window menu
alt+f|the File menu
alt+w Right|the Help menu, reached from the Window menu
alt+minus|the document window's system menu
CASES
echo "menus: four openings and closings, no repaint of the drawing"
