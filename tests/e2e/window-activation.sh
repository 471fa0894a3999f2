#!/usr/bin/env bash
# Which document window comes to the front when the active one closes, and what
# the main window's caption says while another program is active, on a real X
# server under a window manager with the keys a person uses:
#   window-activation.sh <build dir> <work dir>
set -euo pipefail
build=$1
work=$2
. "$(dirname "$0")/x-session.sh"
install_program
start_x
start_wm

caption() { xdotool getwindowname "$main"; }
# The caption, once it has settled on the one expected or after 5 seconds.
caption_becomes() {
  for _ in $(seq 50); do
    [ "$(caption)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
expect_caption() { caption_becomes "$1" || fail "$2: the caption reads \"$(caption)\", not \"$1\""; }

cd "$work/home"
"$work/prefix/bin/korvan" >"$work/korvan.log" 2>&1 &
main=$(window_named 'KORVAN - KORVAN1') || fail "no main window"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"

# Three windows, each made active in turn; closing the last one brings back the
# one just beneath it, not the first.
keys ctrl+n
expect_caption 'KORVAN - KORVAN2' "Ctrl+N"
keys ctrl+n
expect_caption 'KORVAN - KORVAN3' "the second Ctrl+N"
keys ctrl+F4
expect_caption 'KORVAN - KORVAN2' "Ctrl+F4 on KORVAN3 did not bring back the window beneath it"

# The same with the windows maximized: KORVAN1, KORVAN2 and KORVAN4 on top.
keys alt+minus
keys x
expect_caption 'KORVAN - [KORVAN2]' "maximizing KORVAN2"
keys ctrl+n
expect_caption 'KORVAN - [KORVAN4]' "Ctrl+N beside a maximized window"
keys ctrl+F4
expect_caption 'KORVAN - [KORVAN2]' "Ctrl+F4 on the maximized KORVAN4 did not bring back the window beneath it"

# Another program made active leaves the caption as it is, maximized or not.
xmessage -title 'Another program' 'Another program' >"$work/xmessage.log" 2>&1 &
other=$(window_named '^Another program$' 10) || fail "the other program shows no window"
for shown in 'KORVAN - [KORVAN2]' 'KORVAN - KORVAN2'; do
  focus "$main"
  if [ "$shown" = 'KORVAN - KORVAN2' ]; then
    keys alt+minus
    keys r
  fi
  expect_caption "$shown" "before another program is made active"
  focus "$other"
  [ "$(xdotool getactivewindow)" = "$other" ] || fail "the other program did not become active"
  # The caption would change at once; a second gives the program time to.
  sleep 1
  [ "$(caption)" = "$shown" ] || fail "with another program active the caption reads \"$(caption)\", not \"$shown\""
done
focus "$main"
expect_caption 'KORVAN - KORVAN2' "back in the program"
echo "window activation: closing brings back the window beneath, maximized or not; the caption keeps the document with another program active"
