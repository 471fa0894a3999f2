#!/usr/bin/env bash
# Installs the built program into a fresh prefix, starts it on a virtual X server
# of its own and drives it with the keyboard as a person would:
#   e2e.sh <build dir> <work dir>
# Screenshots stay in <work dir> for inspection.
set -euo pipefail
build=$1
work=$2
. "$(dirname "$0")/x-session.sh"
install_program
start_x

# Pixels of the screenshot with the profile's red, pure or blended into the white
# ground at the outline's smooth edges; hardly anything else on the screen has it.
red_pixels() { convert "$work/$1.png" -fx 'r == 1 && g == b && g < 1' -format '%[fx:mean*w*h]' info:; }
# Of those, the ones the pen covers only in part.
blended_red_pixels() { convert "$work/$1.png" -fx 'r == 1 && g == b && g > 0 && g < 1' -format '%[fx:mean*w*h]' info:; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
program=$!
main=$(window_named 'KORVAN - KORVAN1') || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"
sleep 0.5
shot before
before=$(red_pixels before)
[ "${before%.*}" -gt 100 ] || fail "no profile drawn at start ($before red pixels)"
blended=$(blended_red_pixels before)
[ "${blended%.*}" -gt $((${before%.*} / 2)) ] || fail "the outline is not smooth ($blended of $before red pixels blended)"

# Ctrl+D, new values, Enter: the drawing changes.
enter_parameters 30 8
focus "$main"
shot after
after=$(red_pixels after)
[ "$after" != "$before" ] || fail "the drawing did not change ($before red pixels before and after)"
cmp -s "$work/before.png" "$work/after.png" && fail "the screenshot did not change"

# A bad value: its message box, and the dialog stays open.
keys ctrl+d
dialog=$(window_named 'Airfoil Characteristics' 10) || fail "no parameters dialog"
focus "$dialog"
keys Tab Tab
type_text abc
keys Return
box=$(window_named '^KORVAN$' 10) || fail "no message box for a bad value"
shot bad-value
focus "$box"
keys Return
gone '^KORVAN$' || fail "the message box did not close"
focus "$dialog"
keys Escape
gone 'Airfoil Characteristics' || fail "Esc did not close the dialog"

# File > Exit: the save prompt, answered No, and the program ends.
focus "$main"
keys alt+f
keys x
box=$(window_named '^KORVAN$' 10) || fail "no save prompt at exit"
shot save-prompt
focus "$box"
keys n
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end after No"
wait "$program" || fail "the program ended with status $?"
[ -z "$(ls "$work/home")" ] || fail "No saved something: $(ls "$work/home")"
echo "end-to-end: drawing changed ($before -> $after red pixels), bad value refused, exit without saving"
