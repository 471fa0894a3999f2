#!/usr/bin/env bash
# Arranges document windows on a real X server under a window manager, with the
# keys a person uses, and checks each arrangement in a screenshot:
#   windows.sh <build dir> <work dir>
# Screenshots stay in <work dir> for inspection.
set -euo pipefail
build=$1
work=$2
. "$(dirname "$0")/x-session.sh"
install_program
start_x
start_wm
# Arranging windows through the menus takes the program longer than a key.
key_delay=120
key_pause=0.6

# Pure red pixels, which only the profile has, and pixels of the client area's
# own grey, which shows wherever no document window covers it.
count_colour() { convert "$work/$1.png" ${3:+-crop "$3" +repage} -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:; }
red_pixels() { count_colour "$1" 'rgb(255,0,0)'; }
# The grey is counted only between the toolbar and the status bar of the main
# window, where the area lies.
grey_pixels() { count_colour "$1" 'rgb(159,159,159)' 900x500+0+60; }
wait_for() { window_named "$1" 10 >/dev/null || fail "$2"; }
at_least() { [ "$1" -ge "$2" ] || fail "$3 ($1, expected at least $2)"; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1') || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
xdotool windowfocus --sync "$main"
sleep 0.5
shot one
one=$(red_pixels one)
at_least "$one" 100 "no profile drawn at start"
# One whole outline, give or take what a window edge may cut.
whole=$((one * 9 / 10))

# Window > New Window, then Window > Cascade: the front window shows its outline whole.
keys alt+w n
keys alt+w c
shot cascade
at_least "$(red_pixels cascade)" "$whole" "cascaded windows hide the outline"

# Window > Tile: both windows, one above the other, each with its outline whole.
keys alt+w t
shot tile
at_least "$(red_pixels tile)" $((2 * whole)) "tiled windows do not show two outlines"

# Alt+- opens the system menu; x maximizes. Ctrl+N then opens a maximized window
# that fills the area: no grey of the area shows, and its outline is whole.
keys alt+minus
keys x
keys ctrl+n
wait_for 'KORVAN - \[KORVAN2\]' "the new window is not maximized"
shot maximized
at_least "$(red_pixels maximized)" "$whole" "the new maximized window's outline is not whole"
grey=$(grey_pixels maximized)
[ "$grey" -eq 0 ] || fail "the new maximized window leaves $grey pixels of the area uncovered"

# Ctrl+F6 goes on to the next window (the first), still maximized; Ctrl+F4 closes
# it without a prompt, as the document has another window.
keys ctrl+F6
wait_for 'KORVAN - \[KORVAN1:1\]' "Ctrl+F6 did not go to the next window"
keys ctrl+F4
wait_for 'KORVAN - \[KORVAN[12]\]' "Ctrl+F4 did not close the window"
# The system menu's Next, by its access key, goes to the other window left.
before=$(xdotool getwindowname "$main")
keys alt+minus
keys t
after=$(xdotool getwindowname "$main")
[ "$after" != "$before" ] || fail "Next in the system menu stayed at $before"
shot keys
at_least "$(red_pixels keys)" "$whole" "the outline is not whole after the keys"
echo "end-to-end: cascade, tile, a new window beside a maximized one and the window keys ($one red pixels a window)"
