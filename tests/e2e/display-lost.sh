#!/usr/bin/env bash
# Kills the X server under the running program, as a dropped remote session
# does, and checks what the program leaves behind:
#   display-lost.sh <build dir> <work dir>
# It must end with status 1 and one line on standard error that names a copy
# of every drawing with unsaved changes, and the program must read each copy
# back with the values that were entered. Logs stay in <work dir>.
set -euo pipefail
build=$1
work=$2
. "$(dirname "$0")/x-session.sh"
install_program
korvan=$work/prefix/bin/korvan
# Without a runtime folder Qt would add a line of its own to standard error.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
unset XDG_STATE_HOME
cd "$work/home"

# A session of its own for each case: X server, window manager, the program
# with arguments "$@"; its standard error goes to $work/$session.err.
start_session() {
  start_x
  start_wm
  "$korvan" "$@" >"$work/$session.out" 2>"$work/$session.err" &
  program=$!
}
# Kills the X server and waits for the program; $line is its standard error,
# which must be one line, and it must end with status 1.
lose_display() {
  local status=0
  # Whether the program's next word to the gone server is a read or a write
  # is chance; a write must fail, not raise SIGPIPE and kill it with the edits.
  local ignored
  ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$program/status")
  (( (0x$ignored >> 12) & 1 )) || fail "$session: SIGPIPE would kill the program on a write to the gone server"
  kill "$x_server"
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "$session: the program still runs without its display"
  wait "$program" || status=$?
  end_session
  [ "$status" -eq 1 ] || fail "$session: the program ended with status $status: $(cat "$work/$session.err")"
  [ "$(wc -l <"$work/$session.err")" -eq 1 ] || fail "$session: not one line on standard error: $(cat "$work/$session.err")"
  line=$(cat "$work/$session.err")
  [[ $line == "korvan: lost the display \"$DISPLAY\"; "* ]] || fail "$session: the line does not say the display was lost: $line"
}
# The values the program reads back from a copy.
read_back() { "$korvan" --info "$1" | head -n 2 | tr '\n' ' '; }
mode_of() { stat -c %a "$1"; }

# An edited new drawing, and a second one left as it was: only the first is
# kept, under its title, in the default state folder, readable by its user only.
session=edited
start_session
main=$(window_named 'KORVAN - KORVAN1') || fail "$session: no main window"
focus "$main"
enter_parameters 30 8
focus "$main"
keys ctrl+n
window_named 'KORVAN - KORVAN2' 10 >/dev/null || fail "$session: no second drawing"
lose_display
kept=$HOME/.local/state/korvan/recovered
[ "$line" = "korvan: lost the display \"$DISPLAY\"; unsaved changes were kept in \"$kept/KORVAN1\"" ] ||
  fail "$session: the line does not name the copy: $line"
[ "$(ls -A "$kept")" = KORVAN1 ] || fail "$session: the folder holds more or less than the one copy: $(ls -A "$kept")"
[ "$(mode_of "$kept")" = 700 ] || fail "$session: the folder has mode $(mode_of "$kept")"
[ "$(mode_of "$kept/KORVAN1")" = 600 ] || fail "$session: the copy has mode $(mode_of "$kept/KORVAN1")"
values=$(read_back "$kept/KORVAN1")
[ "$values" = "airfoil: KORVAN Joukowski t=30 c=8 angle of incidence: 0 degrees " ] ||
  fail "$session: the copy reads back as: $values"

# A saved drawing, edited, under XDG_STATE_HOME, where a file of its name is
# already kept: the new copy takes the next name and the old file stays.
session=saved
export XDG_STATE_HOME=$work/state
kept=$XDG_STATE_HOME/korvan/recovered
mkdir -p "$kept"
printf 'KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=2\n' >"$work/home/wing.kvn"
printf 'KORVAN airfoil 1\nthickness=5\ncamber=1\nangle=0\n' >"$kept/wing.kvn"
cp "$kept/wing.kvn" "$work/earlier.kvn"
start_session "$work/home/wing.kvn"
main=$(window_named 'KORVAN - wing.kvn') || fail "$session: no main window"
focus "$main"
enter_parameters 20 6
lose_display
[ "$line" = "korvan: lost the display \"$DISPLAY\"; unsaved changes were kept in \"$kept/wing-2.kvn\"" ] ||
  fail "$session: the line does not name the copy: $line"
cmp -s "$kept/wing.kvn" "$work/earlier.kvn" || fail "$session: the copy replaced a file kept earlier"
values=$(read_back "$kept/wing-2.kvn")
[ "$values" = "airfoil: KORVAN Joukowski t=20 c=6 angle of incidence: 2 degrees " ] ||
  fail "$session: the copy reads back as: $values"
grep -qx 'thickness=12' "$work/home/wing.kvn" || fail "$session: the drawing's own file changed"

# Nothing changed: nothing is written, and the line says so, even when the
# logging rules silence Qt's own warnings, among them the one that tells.
session=unchanged
before=$(ls -A "$kept")
export QT_LOGGING_RULES='*.warning=false'
start_session
window_named 'KORVAN - KORVAN1' >/dev/null || fail "$session: no main window"
lose_display
[ "$line" = "korvan: lost the display \"$DISPLAY\"; no document had unsaved changes" ] ||
  fail "$session: the line is: $line"
[ "$(ls -A "$kept")" = "$before" ] || fail "$session: something was written: $(ls -A "$kept")"
echo "display lost: status 1, one line, the edited drawings kept and read back, nothing kept when nothing changed"
