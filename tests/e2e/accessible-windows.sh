#!/usr/bin/env bash
# Starts the program on a virtual X server of its own with a window manager and
# an accessibility bus, and reads what a screen reader is told of its closed
# menus, of the client area once a document window is dragged partly out of it,
# of the floating toolbar and of the help window:
#   accessible-windows.sh <build dir> <work dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
. "$here/screen-reader.sh"
own_session_bus "$@"
build=$1
work=$2
install_program
start_x
start_wm
start_accessibility_bus

parts() { /usr/bin/python3 "$here/accessible_windows.py" "$@"; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1' 30) || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"

status=0
parts closed-menus || status=1

# Dragged by its caption towards the bottom right, the document window reaches
# out of the client area, which shows its scroll bars.
document=$(box_of '$2 == "frame" && $3 == "KORVAN1" && $6 == "showing"') || fail "no document window"
read -r x y w h <<<"$document"
drag $((x + w / 2)) $((y + 8)) $((x + w / 2 + 400)) $((y + 308))
shot scrolled
parts scroll-bars || status=1

# Dragged by its grip into the middle of the screen, the toolbar floats.
bar=$(box_of '$2 == "tool bar" && $6 == "showing"') || fail "no toolbar"
read -r x y w h <<<"$bar"
drag $((x + 3)) $((y + h / 2)) 400 300
shot floating
parts floating-toolbar || status=1

focus "$main"
keys F1
window_named '^KORVAN Help$' 10 >/dev/null || fail "F1 opened no help window"
parts help-window || status=1
exit $status
