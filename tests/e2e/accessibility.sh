#!/usr/bin/env bash
# Installs the built program into a fresh prefix, starts it on a virtual X server
# of its own with a window manager and an accessibility bus, and reads what a
# screen reader is told of the main window, the parameters dialog and the view
# after an edit:
#   accessibility.sh <build dir> <work dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/prefix" "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# Xvfb picks a free display and tells its number.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 display <&"$displayfd" || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The session: its own bus, on which the accessibility bus starts when asked for.
dbus-run-session -- bash -s "$here" "$work" <<'SESSION'
set -euo pipefail
here=$1
work=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
window_named() { xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
gone() { for _ in $(seq 50); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done; return 1; }
tree() { /usr/bin/python3 "$here/accessible_tree.py" "$@"; }

openbox >"$work/openbox.log" 2>&1 &
wm=$!
# A window mapped while the window manager starts may never be shown.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.1; done
cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
program=$!
trap 'kill $program $wm 2>/dev/null || true' EXIT
main=$(timeout 20 bash -c "$(declare -f window_named); window_named 'KORVAN - KORVAN1'") || fail "no main window"
[ -n "$main" ] || fail "no main window"
focus "$main"

status=0
tree main || status=1

keys ctrl+d
dialog=$(timeout 10 bash -c "$(declare -f window_named); window_named 'Airfoil Characteristics'") || fail "no parameters dialog"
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
SESSION
