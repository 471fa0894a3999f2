#!/usr/bin/env bash
# Starts the built program without a display, and with switches that must end
# the run at once, and checks what it says and its exit status:
#   startup.sh <program> <work dir>
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/../../e2e/x-session.sh"
rm -rf "$work"
mkdir -p "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$work"

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# Runs the program; a run that has not ended after a minute is a program left waiting.
run() {
  timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -ne 124 ] || fail "korvan $* was still running after a minute"
}

lines() { wc -l <"$work/err"; }

# No display, or one that does not answer: a single line that names the problem
# and the commands that need none, and status 1 instead of Qt's abort.
reserve_display 300
display=$reserved_display
for setting in "unset" ":$display"; do
  for arguments in "" "-h" "-v" "/dde"; do
    if [ "$setting" = unset ]; then
      unset DISPLAY
    else
      export DISPLAY=$setting
    fi
    # shellcheck disable=SC2086 # the arguments are words or none
    run $arguments
    what="DISPLAY $setting, arguments '$arguments'"
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    [ "$(lines)" -eq 1 ] || fail "$what: $(lines) lines on standard error: $(cat "$work/err")"
    grep -q -- "--export" "$work/err" && grep -q -- "--info" "$work/err" ||
      fail "$what: no pointer to --export and --info: $(cat "$work/err")"
    if [ "$setting" = unset ]; then
      grep -q "DISPLAY is not set" "$work/err" || fail "$what: the problem is not named: $(cat "$work/err")"
    else
      grep -q "\"$setting\"" "$work/err" || fail "$what: the display is not named: $(cat "$work/err")"
    fi
  done
done

# The window-less commands need no display.
unset DISPLAY
run --version
[ "$status" -eq 0 ] && grep -q "^KORVAN " "$work/out" || fail "--version: status $status: $(cat "$work/err")"
run --help
[ "$status" -eq 0 ] && grep -q -- "--export FILE" "$work/out" || fail "--help: status $status: $(cat "$work/err")"
run --info --thickness 12
[ "$status" -eq 0 ] && [ -s "$work/out" ] || fail "--info: status $status: $(cat "$work/err")"
run --export "$work/wing.pdf" --chord 100
[ "$status" -eq 0 ] && pdfinfo "$work/wing.pdf" >/dev/null || fail "--export: status $status: $(cat "$work/err")"

# With a window system but no window to show: nothing prints, no shell command
# can arrive; each run ends at once, says so and reports a failure.
export QT_QPA_PLATFORM=offscreen
: >"$work/wing"
for arguments in "/p wing" "-pt wing printer driver port" "/dde"; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -ne 0 ] || fail "korvan $arguments: status 0"
  case $arguments in
    /dde) expected="no shell commands can reach" ;;
    *) expected="nothing was printed" ;;
  esac
  grep -q "$expected" "$work/err" || fail "korvan $arguments: no '$expected' on standard error: $(cat "$work/err")"
done

# A command-line file that cannot be opened: its message box on a real X
# server, answered with the keyboard, then a failed exit without a main window.
unset QT_QPA_PLATFORM
start_x
timeout 60 "$program" "$work/nothing-here" >"$work/out" 2>"$work/err" &
korvan=$!
if box=$(window_named '^KORVAN$'); then
  shot missing-file
  xdotool windowfocus --sync "$box"
  xdotool key Return
else
  fail "no message box for a missing command-line file"
fi
wait "$korvan"
status=$?
[ "$status" -ne 124 ] || fail "korvan with a missing file was still running after a minute"
[ "$status" -eq 1 ] || fail "korvan with a missing file: status $status, not 1: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "all start-up checks passed"
