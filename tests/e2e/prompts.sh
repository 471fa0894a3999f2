#!/usr/bin/env bash
# The status line's prompts as the pointer moves, on a real X server under a
# window manager, read back as a screen reader reads the screen:
#   prompts.sh <build dir> <work dir>
# Screenshots stay in <work dir> for inspection.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
. "$here/screen-reader.sh"
# The screen reader's bus lives as long as a session bus of our own.
own_session_bus "$@"
build=$1
work=$2
install_program

start_x
start_wm
start_accessibility_bus

labels() { objects | awk -F'\t' '$1 ~ /^KORVAN/ && $2 == "label" && $3 != "" { printf "\"%s\" ", $3 }'; }
expect_status() { status_is "$1" || fail "$2: the status line does not read \"$1\" (labels: $(labels))"; }
# The middle of a box given as "x y w h".
point_at() {
  read -r x y w h <<<"$1"
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
  sleep 0.3
}
box_or_fail() { box_of "$1" || fail "$2"; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1' 30) || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"
expect_status "For Help, press F1" "at start"
new=$(box_or_fail '$1 ~ /^KORVAN/ && $2 == "push button" && ($3 == "New" || $4 == "New")' "no New button on the toolbar")
drawing=$(box_or_fail '$1 ~ /^KORVAN/ && $2 == "frame" && $3 == "KORVAN1"' "no document window")

# The pointer rests on New, Shift+F1 starts help mode, the pointer moves on to
# the drawing and Esc ends help mode: the prompt of New has no reason to come back.
point_at "$new"
expect_status "Create a new document" "the pointer on New"
keys shift+F1
expect_status "Select an object on which to get Help" "Shift+F1"
read -r x y w h <<<"$drawing"
point_at "$x $((y + h / 2)) $w $((h / 2))"
keys Escape
expect_status "For Help, press F1" "Esc in help mode with the pointer off the toolbar"
shot after-help-mode

# In the document window's system menu each item under the pointer shows its
# prompt, the grey Restore of a window that is not maximized as well. Qt gives
# the system menu, a popup, no place in the screen reader's tree: its rows are
# found from its window and the rows of the File menu, which has the same style.
keys alt+f
popup=$(box_or_fail '$2 == "popup menu" && $6 == "showing"' "Alt+F opened no File menu")
first=$(box_or_fail '$2 == "menu item" && $3 == "New" && $6 == "showing"' "no New in the File menu")
keys Escape Escape
expect_status "For Help, press F1" "the File menu closed"
read -r _ popup_y _ _ <<<"$popup"
read -r _ first_y _ row <<<"$first"
keys alt+minus
menu=""
for _ in $(seq 50); do
  for id in $(xdotool search --onlyvisible --class korvan 2>/dev/null); do
    [ "$id" = "$main" ] || menu=$id
  done
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || fail "Alt+- opened no system menu"
eval "$(xdotool getwindowgeometry --shell "$menu")"
# Its rows before the first separator: Restore, Move, Size, Minimize.
while read -r index item prompt; do
  point_at "$X $((Y + first_y - popup_y + index * row)) $WIDTH $row"
  expect_status "$prompt" "the pointer on $item in the system menu"
done <<'ITEMS'
1 Move Change the window position
0 Restore Restore the window to normal size
3 Minimize Reduce the window to an icon
0 Restore Restore the window to normal size
ITEMS
shot system-menu
keys Escape
echo "prompts: idle text after help mode ends off the toolbar; the system menu's grey Restore shows its own prompt"
