#!/usr/bin/env bash
# Help mode driven by real clicks and keys on a virtual X server under a window
# manager, read back as a screen reader reads the screen:
#   help-mode.sh <build dir> <work dir>
# The installed program gets a help file whose topics are named after the
# context numbers that open them, so the page shown says what was asked for.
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
cp "$here/contexts.HLP" "$work/prefix/share/korvan/korvan.HLP"

start_x
start_wm
start_accessibility_bus

help_mode_ended() {
  for _ in $(seq 50); do
    objects | grep -qF "Select an object on which to get Help" || return 0
    sleep 0.2
  done
  return 1
}
# The page the help window shows, one line of text per line.
help_page() { objects | awk -F'\t' '$1 == "Context Help" && $2 == "label" && $7 != "" { gsub(/\\n/, "\n", $7); print $7 }'; }
# Waits for the help window to show the topic, then moves it aside, off the drawing.
help_shows() {
  for _ in $(seq 100); do
    if help_page | grep -qFx "$1"; then
      xdotool search --onlyvisible --name '^Context Help$' windowmove --sync 640 300 >/dev/null 2>&1 || true
      return 0
    fi
    sleep 0.2
  done
  return 1
}
# A click in the middle of a box given as "x y w h".
click_box() {
  read -r x y w h <<<"$1"
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
  sleep 0.3
}
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
help_mode_on() {
  focus "$main"
  keys shift+F1
  status_is "Select an object on which to get Help" || fail "Shift+F1 did not start help mode"
}

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
program=$!
main=$(window_named 'KORVAN - KORVAN1' 30) || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
status_is "For Help, press F1" || fail "the screen reader does not see the main window"

# Shift+F1, then a click on the toolbar's New button: help on New, and no new document.
help_mode_on
new=$(wait_for '$1 ~ /^KORVAN/ && $2 == "push button" && ($3 == "New" || $4 == "New") { print $5 }') ||
  fail "no New button on the toolbar"
click_box "$new"
help_shows "Context 0x10000+57600" || fail "a click on New in help mode showed: $(help_page | head -n 3)"
shot help-on-new
no_window '^KORVAN2$' || fail "the click in help mode made a new document"
help_mode_ended || fail "help mode did not end with the click"

# Alt+F then Esc in help mode: the menu closes, its title stays highlighted, and
# help mode goes on; a second Esc leaves the menu bar, and a click on the drawing
# then asks for the document window's help.
help_mode_on
keys alt+f
wait_for '$2 == "popup menu" && $6 == "showing"' >/dev/null || fail "Alt+F opened no menu in help mode"
shot help-mode-file-menu
keys Escape
for _ in $(seq 25); do objects | awk -F'\t' '$2 == "popup menu" && $6 == "showing"' | grep -q . || break; sleep 0.2; done
objects | awk -F'\t' '$2 == "popup menu" && $6 == "showing"' | grep -q . && fail "Esc left the File menu open"
keys Escape
status_is "Select an object on which to get Help" || fail "Esc in the File menu ended help mode"
shot help-mode-after-esc
drawing=$(wait_for '$1 ~ /^KORVAN/ && $2 == "frame" && $3 == "KORVAN1" { print $5 }') ||
  fail "no document window"
read -r x y w h <<<"$drawing"
click_box "$x $((y + h / 2)) $w $((h / 2))"
help_shows "Context 0x20000+129" || fail "a click on the drawing in help mode showed: $(help_page | head -n 3)"
help_mode_ended || fail "help mode did not end with the click on the drawing"

# A click on a menu title in help mode opens the menu; the command chosen asks for its help.
help_mode_on
title=$(wait_for '$1 ~ /^KORVAN/ && $2 == "menu item" && $3 == "Window" { print $5; exit }') ||
  fail "no Window menu"
click_box "$title"
item=$(wait_for '$2 == "menu item" && $3 == "New Window" && $6 == "showing" { print $5 }') ||
  fail "a click on the Window menu in help mode opened no menu"
click_box "$item"
help_shows "Context 0x10000+57648" || fail "New Window chosen in help mode showed: $(help_page | head -n 3)"
shot help-on-new-window
no_window '^KORVAN1:2$' || fail "New Window chosen in help mode opened a window"
kill -0 "$program" 2>/dev/null || fail "the program ended"
echo "help mode: New, the drawing and Window > New Window each opened their help by real clicks; Esc closed only the menu"
