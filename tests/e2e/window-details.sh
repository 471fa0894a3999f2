#!/usr/bin/env bash
# The smaller behaviours of the windows on a real X server under a window
# manager, by real pointer and keys, read back from screenshots and from the
# screen reader's interface:
#   window-details.sh <build dir> <work dir>
# Screenshots stay in <work dir> for inspection.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
. "$here/screen-reader.sh"
own_session_bus "$@"
build=$1
work=$2
install_program
# Higher than the help window's own height, but not much.
width=1280
height=1000
start_x "${width}x${height}"
start_wm
start_accessibility_bus

# A fault is told and the checks go on; the script fails at its end.
status=0
fault() { echo "FAULT: $*" >&2; status=1; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1' 30) || fail "no main window"
# The pointer waits in a corner, off the menus and windows.
rest_pointer() { xdotool mousemove --sync $((width - 1)) $((height - 1)); }
rest_pointer
focus "$main"
box_of '$2 == "frame" && $3 == "KORVAN1"' >/dev/null || fail "the screen reader does not see the document window"

# F1: the help window opens whole on the screen, the window manager's frame included.
keys F1
help=$(window_named '^KORVAN Help$' 10) || fail "F1 opened no help window"
sleep 0.5
shot help
eval "$(xdotool getwindowgeometry --shell "$help")"
read -r left right top bottom <<<"$(xprop -id "$help" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
frame="$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))"
((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= width && Y + HEIGHT + bottom <= height)) ||
  fault "the help window's frame $frame does not fit the ${width}x${height} screen"
focus "$help"
keys alt+F4
gone '^KORVAN Help$' || fail "the help window did not close"

# A minimised document window's icon is dragged by its caption, and Window >
# Arrange Icons lines it up again where it was.
focus "$main"
keys alt+minus
keys n
icon=$(box_of '$2 == "frame" && $3 == "KORVAN1" && $6 == "showing"') || fail "no document window"
read -r x y w h <<<"$icon"
[ "$h" -lt 40 ] || fail "the document window did not become an icon: $icon"
# A third of the way along the caption, clear of its icon and its buttons.
drag $((x + w / 3)) $((y + h / 2)) $((x + w / 3 + 300)) $((y + h / 2 - 400))
shot icon-dragged
dragged=$(box_of '$2 == "frame" && $3 == "KORVAN1"')
[ "$dragged" = "$((x + 300)) $((y - 400)) $w $h" ] || fault "the icon at $icon was dragged to $dragged"
keys alt+w
keys a
shot icons-arranged
arranged=$(box_of '$2 == "frame" && $3 == "KORVAN1"')
[ "$arranged" = "$icon" ] || fault "Arrange Icons put the icon dragged to $dragged at $arranged, not back at $icon"

# View > Toolbar, unchecked, shows no box where a check mark would be: its
# mark column looks like that of an item that never has a mark, Help > Help
# Topics, each the first item of its menu, highlighted as it opens.
keys alt+v
keys t
rest_pointer
mark_column() {
  local box x y w h
  box=$(box_of "\$2 == \"menu item\" && \$3 == \"$1\" && \$6 == \"showing\"") || fail "no $1 item shown"
  read -r x y w h <<<"$box"
  shot "$2"
  convert "$work/$2.png" -crop "22x$((h - 4))+$((x + 2))+$((y + 2))" +repage "$work/$2-mark.png"
}
keys alt+v
mark_column Toolbar view-menu
keys Escape Escape
keys alt+h
mark_column "Help Topics" help-menu
keys Escape Escape
differing=$(compare -metric AE "$work/view-menu-mark.png" "$work/help-menu-mark.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fault "the unchecked Toolbar item shows a mark ($differing pixels differ from an item without one)"
[ "$status" = 0 ] || exit 1
echo "window details: the help window fits the screen ($frame), an icon dragged to $dragged and lined up again, no mark beside the unchecked Toolbar"
