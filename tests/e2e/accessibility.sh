#!/usr/bin/env bash
# Installs the built program into a fresh prefix, starts it on a virtual X server
# of its own with a window manager and an accessibility bus, and reads what a
# screen reader is told of the main window, the parameters dialog and the view
# after an edit:
#   accessibility.sh <build dir> <work dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
# The session: its own bus, on which the accessibility bus starts when asked for.
own_session_bus "$@"
build=$1
work=$2
install_program
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_x
start_wm

tree() { /usr/bin/python3 "$here/accessible_tree.py" "$@"; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1') || fail "no main window"
focus "$main"

status=0
tree main || status=1

keys ctrl+d
dialog=$(window_named 'Airfoil Characteristics' 10) || fail "no parameters dialog"
focus "$dialog"
tree dialog || status=1

# New values: the view tells them.
keys Tab Tab ctrl+a
xdotool type --delay 80 30
keys Tab ctrl+a
xdotool type --delay 80 8
keys Return
gone 'Airfoil Characteristics' || fail "the dialog did not close"
tree view 30 8 0 || status=1
import -window root "$work/after-edit.png"
exit $status
